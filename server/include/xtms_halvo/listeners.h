#pragma once

/// The listeners that can be added to the engine connector and removed again. It calls them on its own
/// threads.

#include <cstdint>
#include <string>

#include "vek/reference.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::dvcprx::xtms_halvo {

class IStackerEventListener : public iface::IReference {
public:
    virtual void stackerStateChanged(const std::string& name, std::int32_t state) = 0;
    virtual void stackerTrayChanged(const std::string& name, std::int32_t uncompletedStacks,
                                    std::int32_t binFillLevel,
                                    iface::xtmi::OutputTrayFillState stackFillState,
                                    iface::xtmi::OutputTrayFillState trayFillState, bool present) = 0;
};

class IPrinterConfigurationEventListener : public iface::IReference {
public:
    virtual void printerConfigurationChanged(iface::xtmi::DieInfo die) = 0;
};

class IEngineStateListener : public iface::IReference {
public:
    /// The state in which an engine that is ready counts as running.
    static constexpr std::int32_t running = 2;

    virtual void engineStateChanged(std::int32_t state) = 0;
    virtual void reserved2(std::int32_t) = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
