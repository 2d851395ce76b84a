#pragma once

/// The engine power connector, which decides when the engine is upgraded. Safe from any thread.

#include <memory>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::dvcprx::epc_halvo {

class IFirmwareUpgradeControl : public iface::IReference {
public:
    /// The outcome of a comparison of the engine's firmware with the controller's. The engine's side of it,
    /// its target name, modules and versions, is read from the `TargetInfo.txt` that the engine writes
    /// (`vek/connector/firmware.h`), not from ZARP's information text.
    virtual void upgradeRequired(bool required) = 0;
    /// An upgrade has ended before the engine had all its files, or a reset has made the engine lose them.
    virtual void upgradeAbandoned() = 0;
};

class IConnector : public iface::IReference {
public:
    static std::shared_ptr<IConnector> getConnector() { return platform::required<IConnector>(); }

    /// Lives as long as the connector does.
    virtual IFirmwareUpgradeControl& firmwareUpgradeControl() = 0;
};

}  // namespace vek::dvcprx::epc_halvo
