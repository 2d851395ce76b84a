#pragma once

#include <memory>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::dvcprx::xtms_halvo {

// The module's interfaces, which the connector only holds and calls.
class ICalibrationControl;
class IServiceServer;
class IShutdown;

class ICalibrationConnector;
class ICounterConnector;
class IFirmwareConnector;
class IMediaConnector;
class IProductConnector;
class IServiceConnector;
class IStatusConnector;

/// The engine connector, through which the module reaches the engine's status, counters, media and
/// procedures. Its operations are grouped into parts, which live as long as it does.
///
/// Every operation may be called from any thread. The connector calls the module from threads of its own, and
/// calls a completion exactly once, never on the thread that handed it in. Callers ask for it at each use.
class IXtmsHalvoConnector : public iface::IReference {
public:
    static std::shared_ptr<IXtmsHalvoConnector> getConnector() {
        return platform::required<IXtmsHalvoConnector>();
    }

    // The connector keeps these for good: there is no way to take one back.
    virtual void registerCalibrationControl(std::shared_ptr<ICalibrationControl> control) = 0;
    virtual void registerShutdown(std::shared_ptr<IShutdown> shutdown) = 0;
    virtual void registerServiceServer(std::shared_ptr<IServiceServer> service) = 0;
    virtual std::shared_ptr<IServiceServer> getRegisteredServiceServer() = 0;

    virtual void notifyShutdown() = 0;

    virtual IStatusConnector& status() = 0;
    virtual ICalibrationConnector& calibration() = 0;
    virtual IMediaConnector& media() = 0;

    virtual ICounterConnector& counters() = 0;
    virtual IServiceConnector& service() = 0;
    virtual IProductConnector& product() = 0;
    virtual IFirmwareConnector& firmware() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
