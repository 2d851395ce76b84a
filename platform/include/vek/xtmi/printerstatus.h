#pragma once

/// The printer's status. The servers may be called from any thread. The clients are called on "XTMS Server",
/// one call at a time, and must not block it.

#include <cstdint>
#include <memory>
#include <string>

#include "vek/reference.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::iface::xtmi {

class IPrinterStatusServerClient {
public:
    virtual void printEngineStateChanged(const PrintEngineStateInfo& info) = 0;
    virtual void reserved2() {}
    virtual void moduleStatusChanged(const ModuleStatus& status) = 0;
    virtual void statusValueChanged(StatusValue value) = 0;
    virtual void maintenanceRequiredChanged(MaintenanceRequiredType type) = 0;
    virtual void consumableChanged(const std::string& name, std::int32_t kind,
                                   const ConsumableStateInfo& info) = 0;
    virtual void partStateChanged(const std::string& name, const PartStateInfo& info) = 0;
    virtual void reserved8() {}
    virtual void reserved9() {}
    virtual void statusFlagChanged(bool flag) = 0;
    virtual void reserved11() {}
    virtual void ambientTemperatureChanged(bool tooLow) = 0;
    virtual ~IPrinterStatusServerClient() = default;
};

class IFinishingClient {
public:
    virtual void outputLocationChanged(const std::string& name, const OutputLocationStatus& status) = 0;
    virtual void consumableChanged(const std::string& name, std::int32_t kind,
                                   const ConsumableStateInfo& info) = 0;
    virtual void wasteContainerChanged(const WasteContainerDetails& details) = 0;
    virtual void reserved4() {}
    virtual void puncherDieInfoChanged(DieInfo die) = 0;
    virtual void reserved6() {}
    virtual void maxFillHeightChanged(std::int32_t height) = 0;
    virtual void minFillLevelPercentageChanged(std::int32_t percentage) = 0;
    /// `state` is 0, 1, or 2 for any other state of the stacker.
    virtual void stackerStateChanged(const std::string& name, std::int32_t state) = 0;
    virtual void highVolumeStackingModeChanged(bool on) = 0;
    virtual ~IFinishingClient() = default;
};

/// Never called by this module.
class ICleaningClient {
public:
    virtual ~ICleaningClient() = default;
};

/// Only handed on to the engine connector.
class ITrayClient {
public:
    virtual ~ITrayClient() = default;
};

class IConsumableServer {
public:
    virtual void passConsumableRequest(std::int32_t request, std::shared_ptr<IReference> argument) = 0;
    virtual void passConsumableCommand() = 0;
    virtual ~IConsumableServer() = default;
};

/// A fill limit that is set here reaches the finishing client of every session.
class IFinishingServer {
public:
    virtual void reserved1(std::int32_t) = 0;
    virtual void setMaxFillHeight(std::int32_t value) = 0;
    virtual std::int32_t getMaxFillHeight() = 0;
    virtual void setMinFillLevel(std::int32_t value) = 0;
    virtual std::int32_t getMinFillLevel() = 0;
    virtual void passFinishingRequest(std::int32_t request) = 0;
    virtual ~IFinishingServer() = default;
};

class ICleaningServer {
public:
    virtual void reserved1(std::int32_t) = 0;
    virtual std::int32_t reserved2() = 0;
    virtual void reserved3() = 0;
    virtual void reserved4() = 0;
    virtual ~ICleaningServer() = default;
};

class IPrinterStatusServer {
public:
    /// One finishing client per session.
    virtual std::shared_ptr<IFinishingServer> getFinishingServer(
        std::shared_ptr<IFinishingClient> client) = 0;
    virtual std::shared_ptr<IConsumableServer> getConsumableServer() = 0;
    virtual std::shared_ptr<ICleaningServer> getCleaningServer(std::shared_ptr<ICleaningClient> client) = 0;
    virtual void reserved4() = 0;
    virtual void reserved5(std::int64_t) = 0;
    virtual void reserved6(std::int32_t) = 0;
    virtual void reserved7(std::int32_t) = 0;
    virtual void reserved8() = 0;
    virtual void reserved9() = 0;
    /// Not available on this engine: a fatal entry.
    virtual void flushEngineLogging() = 0;
    virtual void reserved11(std::int32_t) = 0;
    virtual void passPrinterStatusRequest() = 0;
    virtual void reserved13(std::shared_ptr<IReference>) = 0;
    /// `info` must not name a fixing unit type.
    virtual void setPartState(const std::string& name, const PartStateInfo& info) = 0;
    virtual ~IPrinterStatusServer() = default;
};

}  // namespace vek::iface::xtmi
