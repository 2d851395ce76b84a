#pragma once

/// The host platform interface. Safe from any thread.

#include <cstdint>
#include <memory>
#include <string>

#include "vek/reference.h"

namespace vek::iface::ruxi {

class IWebServerController : public IReference {
public:
    virtual void start(std::int32_t server) = 0;
    virtual void stop(std::int32_t server) = 0;
};

/// One component's connection to the platform.
class IEntry : public IReference {
public:
    virtual std::shared_ptr<IWebServerController> getWebServerController() = 0;
    virtual void disconnect() = 0;
};

class IRux : public IReference {
public:
    static std::shared_ptr<IRux> Connect();

    virtual std::shared_ptr<IEntry> getEntry(const std::string& component) = 0;
};

}  // namespace vek::iface::ruxi
