#pragma once

/// Service work and software download. The servers may be called from any thread and return at once. All
/// clients hear the outcome of everyone's requests, on the server's thread, until the module stops. What a
/// client throws becomes a fatal entry, and the work goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "vek/xtmi/servicevalues.h"

namespace vek::iface::xtmi {

class IServiceClient {
public:
    virtual void engineReportsListed(const std::vector<std::string>& files) = 0;
    virtual void serviceModeChanged(bool on) = 0;
    /// 0 for none, 1 for the normal download mode, 2 for the safe one.
    virtual void downloadModeChanged(std::int32_t mode) = 0;
    /// A request has ended with its one report whose progress is not `inProgress`.
    virtual void engineDataProgressChanged(const EngineDataProgress& progress) = 0;
    virtual ~IServiceClient() = default;
};

class IServiceServer {
public:
    virtual void generateEngineReports() = 0;
    /// Answered by `engineReportsListed`.
    virtual void listEngineReportsRequest() = 0;
    /// Copies a report, named in any letter case, into the controller's report folder.
    virtual void getEngineReport(const std::string& file, const std::string& unused) = 0;
    /// As `ISwdlServer::forceSwdlUnconditional`.
    virtual void checkEngineModeAndStartFirmwareUpgradeIfRequired() = 0;
    /// Begins an upgrade cycle with the firmware in and below `folder`, or with the controller's bundle if
    /// `folder` is empty. Unless the type is `unconditional`, the folder's name must be the engine's target
    /// name. While firmware is being transferred, the call is ignored.
    virtual void prepareFirmware(const std::string& folder, SwdlUpgradeType type) = 0;
    virtual void restartEngine() = 0;
    /// Also ends an upgrade cycle, without a report. A transfer that is under way is abandoned at its next
    /// reply, as after the engine's own reset: no further file is sent, and the engine is not restarted.
    virtual void resetEngine() = 0;

    // These three run one at a time, in the order asked, each whatever came of the one before: format only
    // once the backup has reported success. A backup or restore fails before it moves a file if the engine's
    // information has no line that the module reads (`vek/zarpi.h` tells which), or lists two names that
    // differ only by case.

    /// Copies the data files of the engine's current mode to the controller. The earlier backup stays until
    /// the new one is whole.
    virtual void backupEngineData() = 0;
    /// Sends back those of the files that the backup holds; it fails if that is none of them.
    virtual void restoreEngineData() = 0;
    virtual void formatEngineHardDiskDrive(EngineFormatPartitionType partition) = 0;
    virtual ~IServiceServer() = default;
};

class ISwdlClient {
public:
    /// A file text that begins with "_RAW_:" is no file, but a line for the user to read.
    virtual void swdlProgressChanged(const SwdlProgress& progress) = 0;
    virtual ~ISwdlClient() = default;
};

class ISwdlServer {
public:
    /// Brings the engine into download mode and, if firmware is prepared, sends it and restarts the engine.
    virtual void forceSwdlUnconditional() = 0;
    virtual std::string getProductName() = 0;
    virtual ~ISwdlServer() = default;
};

}  // namespace vek::iface::xtmi
