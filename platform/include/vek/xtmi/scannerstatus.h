#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vek/reference.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::iface::xtmi {

/// Called on the module's and the engine connector's threads, possibly on two at once.
class IScannerStatusServerClient {
public:
    virtual void scanEngineStateChanged(ScanEngineState state) = 0;
    virtual void scanMediaInfoChanged(const ScanMediaInfo& info) = 0;
    virtual void adfCoverStateChanged(AdfCoverState state) = 0;
    virtual ~IScannerStatusServerClient() = default;
};

/// Everything reaches the client through its callbacks.
class IScannerStatusServer {
public:
    virtual void reserved1(std::int32_t) = 0;
    virtual ~IScannerStatusServer() = default;
};

// This scanner keeps no counters, so these carry nothing.
struct CombinedCounters {};
struct HalvoCounterMapping {};
struct HalvoTotalCounter {};

class ICounterServer {
public:
    virtual void reserved1(std::int32_t, std::shared_ptr<IReference>) = 0;
    virtual void reserved2() = 0;
    virtual CombinedCounters getCombinedCounters() = 0;
    virtual void reserved4(std::int32_t, std::int32_t) = 0;
    virtual void reserved5(std::int32_t) = 0;
    virtual std::vector<HalvoCounterMapping> reserved6() = 0;
    virtual std::vector<HalvoTotalCounter> getHalvoTotalCounters() = 0;
    virtual ~ICounterServer() = default;
};

}  // namespace vek::iface::xtmi
