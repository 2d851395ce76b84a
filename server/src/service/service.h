#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "fileutils/src/stagedfolder.h"
#include "service/engineinfo.h"
#include "service/replysinks.h"
#include "service/upgradedata.h"
#include "skeleton/activeserver.h"
#include "skeleton/clientcall.h"
#include "skeleton/iclientcontainer.h"
#include "skeleton/tenure.h"
#include "skeleton/workposter.h"
#include "vek/systemconfig.h"
#include "vek/xtmi/service.h"
#include "xtms_halvo/iprinterstatusclient.h"
#include "xtms_halvo/iserviceserver.h"

namespace vek::dvcprx::xtms_halvo {

/// The module's one service object, shared by all sessions: backup and restore, disk format, engine reports
/// and firmware upgrade. Its public members may be called from any thread; the private ones run on its own.
class Service final : public xtms_halvo::IServiceServer,
                      public IPrinterStatusClient,
                      public IClientContainer,
                      public xtmi::IServiceServer,
                      public xtmi::ISwdlServer,
                      public WorkPoster<Service>,
                      public std::enable_shared_from_this<Service> {
public:
    // IServiceServer, with xtmi::IServiceServer and xtmi::ISwdlServer
    void generateEngineReports() override;
    void listEngineReportsRequest() override;
    void getEngineReport(const std::string& file, const std::string& unused) override;
    void checkEngineModeAndStartFirmwareUpgradeIfRequired() override;
    void prepareFirmware(const std::string& folder, xtmi::SwdlUpgradeType type) override;
    void restartEngine() override;
    void resetEngine() override;
    void backupEngineData() override;
    void restoreEngineData() override;
    void formatEngineHardDiskDrive(xtmi::EngineFormatPartitionType partition) override;
    void forceSwdlUnconditional() override;
    void registerServiceClient(std::shared_ptr<xtmi::IServiceClient> client) override;
    void registerSwdlClient(std::shared_ptr<xtmi::ISwdlClient> client) override;
    void checkUpgradeRequired() override;
    void startUpgrade() override;
    void stopUpgrade() override;
    std::string getProductName() override;

    // IPrinterStatusClient
    void serviceModeChanged(bool on) override;
    void engineStateReported(std::int32_t state) override;
    void engineMessageReported(std::int32_t code, const std::string& text) override;
    void engineResetReported() override;
    void consoleTextReceived(std::string text) override;
    void enginePowerCycleReported() override;
    void versionsAvailable(bool available) override;

    // IClientContainer
    void connect() override;
    void releaseClients(std::function<void()> done) override;
    void printerEngineStateChanged(xtmi::PrintEngineState /*state*/) override {}
    void scannerEngineStateChanged(xtmi::ScanEngineState /*state*/) override {}

    /// Begins the clients' next tenure, if `releaseClients` has ended the last. Until then, a client that
    /// registers is not kept.
    void admitClients();

    /// Unpacks the firmware archives that have arrived on the controller, and tables the product's firmware.
    /// The firmware that was there stays whole until all of the new is on the disk.
    void unzipFirmware();

private:
    friend WorkPoster<Service>;

    /// Its name with the active objects, ZARP, the engine connector and the system configuration.
    static constexpr const char* ownName = "XTMS Service";

    /// A backup, a restore or a format. Each works on the engine's data, so they run one at a time.
    struct DataRun {
        xtmi::EngineDataType type;
        /// Of a format.
        xtmi::EngineFormatPartitionType partition{};
    };

    struct InnerData {
        std::list<std::shared_ptr<xtmi::IServiceClient>> serviceClients;
        std::list<std::shared_ptr<xtmi::ISwdlClient>> swdlClients;
        /// The clients' time with the service, from `admitClients` until `releaseClients`. An answer that
        /// comes after it has ended is dropped, and so is a client that registers then.
        Tenure clientsTenure = Tenure::begun();
        std::shared_ptr<zarpi::IZarp> zarpService;
        /// Empty before `connect` and after `releaseClients`.
        std::shared_ptr<zarpi::IZarpClient> zarpClient;
        std::shared_ptr<systemconfig::ISystemConfig> systemConfig;
        std::shared_ptr<systemconfig::IEntry> systemConfigEntry;

        std::list<std::string> firmwareExtensions;
        UpgradeData upgrade;

        /// In the order asked. The first is running.
        std::queue<DataRun> dataRuns;
        std::list<BackupFileEntry> backupFiles;
        /// Receives the files of the running backup.
        std::optional<StagedFolder> newBackup;
        std::list<BackupFileEntry> restoreFiles;
        /// Whether the running restore has passed over all of its files so far.
        bool allRestoreFilesMissing = false;
    };

    /// The callback for the answer to a request, which any thread may call. It posts `member` with `bound`
    /// and its own arguments, unless the clients' tenure in which it was asked for has ended, or this object
    /// has been destroyed, since the request.
    template <class Member, class... Bound>
    auto answerTo(Member member, Bound... bound) {
        return [weak = weak_from_this(), tenure = inner_.get().clientsTenure, member,
                bound...](auto... answer) {
            if (const auto self = weak.lock()) {
                self->post(withinTenure(tenure, [=] { std::invoke(member, *self, bound..., answer...); }));
            }
        };
    }

    /// A reply object for ZARP that leads to `member`, by way of `answerTo`.
    template <class Member, class... Bound>
    std::shared_ptr<zarpi::IStatusReply> statusReply(const std::string& name, Member member, Bound... bound) {
        return std::make_shared<StatusReplySink>(name, answerTo(member, std::move(bound)...));
    }

    /// Asks for the engine's information text, which goes to `member` after `bound`, by way of `answerTo`.
    /// Without ZARP it answers false.
    template <class Member, class... Bound>
    bool requestInfo(const std::string& name, Member member, Bound... bound) {
        const auto zarp = inner_.get().zarpClient;
        if (zarp) {
            zarp->requestInfo(std::make_shared<InfoReplySink>(name, answerTo(member, std::move(bound)...)));
        }
        return zarp != nullptr;
    }

    /// Calls `callback` at once on every client of the list, which is a copy since a client may register
    /// another.
    template <class Client, class Callback, class Argument>
    void tell(std::list<std::shared_ptr<Client>> clients, Callback callback, const Argument& argument) {
        for (const auto& client : clients) {
            callClient(*activeObject_, callback, *client, argument);
        }
    }

    template <class Callback, class Argument>
    void tellServiceClients(Callback callback, const Argument& argument) {
        tell(inner_.get().serviceClients, callback, argument);
    }

    void reportEngineDataProgress(xtmi::EngineDataType type, const std::string& file,
                                  xtmi::ProgressIndicator fileState, xtmi::ProgressIndicator progress);
    /// The report that ends a request.
    void reportEngineDataOutcome(xtmi::EngineDataType type, const std::string& file, bool ok);
    void reportEngineReportList(const std::vector<std::string>& files);

    // The queue of data runs
    void requestDataRun(DataRun run);
    void startDataRun();
    /// Reports the outcome of the running one, and starts the next.
    void endDataRun(const std::string& file, bool ok);
    void dropDataRunFiles();

    // Backup and restore
    void startBackup();
    void startRestore();
    bool listDataFiles(const std::string& info, const char* wholeRun, std::list<BackupFileEntry>& files);
    bool beginDataFile(const std::string& name);
    bool endDataFile(const std::string& name, bool ok);
    void backupInfoReceived(const std::string& info);
    void transferNextBackupFile();
    void backupFileTransferred(const std::string& name, bool ok);
    void restoreInfoReceived(const std::string& info);
    void transferNextRestoreFile();
    void restoreFileTransferred(const std::string& name, bool ok);

    // Disk format
    void startFormat(xtmi::EngineFormatPartitionType partition);
    void formatFinished(bool ok);

    // Engine reports
    void engineReportsGenerated();
    void engineReportsGenerationFailed();
    void engineReportsRequestTransferDone();

    // Firmware bundle
    static std::list<std::string> buildFileList(const std::string& folder);

    // Upgrade reports
    /// Tells the clients that the cycle goes on, busy in `state`.
    void reportSwdlState(xtmi::SwdlState state, const std::optional<std::string>& file = {},
                         xtmi::ProgressIndicator fileState = xtmi::ProgressIndicator::failed);
    /// Tells the clients how the cycle stands after a move of its own.
    void tellSwdlState(const std::optional<std::string>& file = {},
                       xtmi::ProgressIndicator fileState = xtmi::ProgressIndicator::failed);
    void reportRawText(const std::string& text);
    /// Completes `progress` with how the upgrade stands.
    void tellSwdlClients(xtmi::SwdlProgress progress);
    /// Ends the cycle as failed.
    void abandonUpgrade(xtmi::SwdlState state, const std::string& file);
    void setDownloadMode(DownloadMode mode);
    std::int32_t getUpgradeProgress();
    static std::uint64_t getUptimeSeconds();
    static void logUpgradeText(const std::string& text);

    // Check of the firmware against the engine
    void requestEngineFirmwareInfo(const std::string& operation);
    /// `askedWhilePrepared` tells whether firmware was prepared when the information was asked for.
    void engineFirmwareInfoReceived(bool askedWhilePrepared, const std::string& info);
    /// Abandons the upgrade, and answers false, if the firmware is for another engine.
    bool checkTargetName();

    // Firmware transfer
    void startFirmwareTransfer();
    /// Throws `platform::FileError`.
    void determineUpgradeList();
    std::int32_t determineUpgradeTime();
    void startTransferFirmwareFiles();
    void transferFirmwareFiles();
    /// Tells whether the transfer goes on. After a reset of the engine, it abandons the upgrade instead.
    bool reportTransferStep(xtmi::SwdlState state, const std::optional<std::string>& file = {},
                            xtmi::ProgressIndicator fileState = xtmi::ProgressIndicator::failed);
    void firmwareFileTransferred(const std::string& path, bool ok);
    void rebootEngineInfoReceived(const std::string& info);

    // Restart
    void endUpgradeCycleIfBusy();
    void endUpgradeCycle();

    // Version check. Both searches write a diagnostic entry for each find, and tell whether there was one
    // that calls for an upgrade. The first also notes which modules have versions.
    static bool findOtherVersions(std::list<ReportedModule>& reported);
    bool findMissingModules(const std::list<ReportedModule>& reported);
    static std::string mapModuleName(const std::string& name);
    static std::string readTextFile(const std::string& path);

    const std::shared_ptr<ao::IActiveObject> activeObject_ = createActiveObject(ownName);
    ao::Inner<InnerData> inner_{activeObject_};
};

}  // namespace vek::dvcprx::xtms_halvo
