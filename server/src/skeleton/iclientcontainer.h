#pragma once

#include <functional>

#include "skeleton/namespaces.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::dvcprx::xtms_halvo {

/// An object that holds clients, as the module object drives it. Called on "XTMS Server".
class IClientContainer {
public:
    virtual void connect() = 0;
    /// Drops all clients, then calls `done` exactly once, on any thread.
    virtual void releaseClients(std::function<void()> done) = 0;
    virtual void printerEngineStateChanged(xtmi::PrintEngineState state) = 0;
    virtual void scannerEngineStateChanged(xtmi::ScanEngineState state) = 0;

protected:
    ~IClientContainer() = default;
};

}  // namespace vek::dvcprx::xtms_halvo
