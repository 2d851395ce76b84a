#pragma once

#include <memory>
#include <string>

#include "vek/reference.h"
#include "vek/xtmi/service.h"

namespace vek::dvcprx::xtms_halvo {

/// The module's service object, as the engine connector holds it: what `xtmi::IServiceServer` and
/// `xtmi::ISwdlServer` offer to clients, on the same terms, and what only the sessions and the connector ask.
class IServiceServer : public iface::IReference {
public:
    virtual void generateEngineReports() = 0;
    virtual void listEngineReportsRequest() = 0;
    virtual void getEngineReport(const std::string& file, const std::string& unused) = 0;
    virtual void checkEngineModeAndStartFirmwareUpgradeIfRequired() = 0;
    virtual void prepareFirmware(const std::string& folder, iface::xtmi::SwdlUpgradeType type) = 0;
    virtual void restartEngine() = 0;
    virtual void resetEngine() = 0;
    virtual void backupEngineData() = 0;
    virtual void restoreEngineData() = 0;
    virtual void formatEngineHardDiskDrive(iface::xtmi::EngineFormatPartitionType partition) = 0;
    virtual void forceSwdlUnconditional() = 0;

    // A client is kept until the module stops, and hears everything once for each time it was registered. An
    // empty pointer is ignored, and so is a client that comes during or after the stop.
    virtual void registerServiceClient(std::shared_ptr<iface::xtmi::IServiceClient> client) = 0;
    virtual void registerSwdlClient(std::shared_ptr<iface::xtmi::ISwdlClient> client) = 0;

    /// The engine power connector is told the outcome. Without firmware on the controller it is "no", and so
    /// it is with manual firmware on the engine. Otherwise, versions that cannot be read make it "yes".
    virtual void checkUpgradeRequired() = 0;
    /// Sends the engine those files of the controller's bundle that it does not have yet. If the bundle
    /// cannot be prepared, or a transfer is under way, the engine is asked nothing.
    virtual void startUpgrade() = 0;
    /// Withdraws the request of `startUpgrade`. A transfer that is under way goes on.
    virtual void stopUpgrade() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
