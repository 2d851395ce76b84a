#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "calibration/common/slotmedia.h"
#include "engine/iautogradationadjustmentserver.h"
#include "engine/iengineserver.h"
#include "vek/persisti.h"
#include "vek/xtmi/gradationstate.h"

namespace vek::dvcprx::xtms_halvo {

/// Puts a gradation slot together from the engine's records and the connector's medium.
///
/// The engine keeps two records of each slot, one made with its scanner and one with its sensor. The server
/// learns which of the two devices there are and reads the record of each; if there are both, the records
/// must name the same medium.
class AutoGradationAdjustmentStateServer final
    : public xtmi::IAutoGradationAdjustmentStateServer,
      public mfpi::IAutoGradationAdjustmentClient,
      public mfpi::IEngineClient,
      public SlotStateServer<AutoGradationAdjustmentStateServer, xtmi::IAutoGradationAdjustmentStateClient,
                             mfpi::IAutoGradationAdjustmentServer, CalibrationKind::autoGradationAdjustment> {
public:
    using SlotStateServer::SlotStateServer;

    static std::string activeObjectName() { return "AutoGradationAdjustmentStateStateServer"; }

    void registerAutoGradationAdjustmentStateClient(std::shared_ptr<Client> client,
                                                    const std::string& clientName) override;
    void unregisterAutoGradationAdjustmentStateClient() override;
    void createAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium, std::int32_t first,
                                             std::int32_t second) override;
    void useAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium, std::int32_t first,
                                          std::int32_t second) override;
    void unuseAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium, std::int32_t first,
                                            std::int32_t second) override;
    void inquireAutoGradationAdjustmentSlot(std::int32_t slotIndex) override;
    void inquireAutoGradationAdjustmentMethodEnabled() override;

    void autoGradationAdjustmentClientRegistered() override;
    void autoGradationAdjustmentClientUnregistered() override;
    void autoGradationAdjustmentSlotInfoInquired(const mfpi::AutoGradationAdjustmentSlotInfo& info) override;
    void failedToInquireAutoGradationAdjustmentSlotInfo() override;
    void autoGradationAdjustmentMethodEnabledInquired(bool enabled) override;
    void failedToInquireAutoGradationAdjustmentMethodEnabled() override;

    void engineClientRegistered() override;
    void engineClientUnregistered() override;
    void scannerInfoInquired(bool present) override;
    void failedToInquireScannerInfo() override;
    void sensorInfoInquired(bool present) override;
    void failedToInquireSensorInfo() override;
    void sensorOperationalInquired(bool operational) override;
    void failedToInquireSensorOperational() override;

    // Events of the engine that do not concern this server.
    void connectedToAccessor() override {}
    void disconnectedFromAccessor() override {}
    void connectedToVorn() override {}
    void disconnectedFromVorn() override {}
    void scannerInfo(bool) override {}
    void sensorInfo(bool) override {}
    void sensorOperational(bool) override {}
    void procedureBusy() override {}
    void procedureCompleted() override {}
    void procedureFailed() override {}
    void procedureSuspended(std::int32_t) override {}
    void awaitingChartScan(std::int32_t) override {}
    void awaitingChartPrint(std::int32_t) override {}

    // Answers to requests that this server never makes.
    void abortingProcedure() override { illegalEvent(); }
    void failedToAbortProcedure() override { illegalEvent(); }
    void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() override { illegalEvent(); }
    void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() override { illegalEvent(); }
    void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() override { illegalEvent(); }
    void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() override { illegalEvent(); }
    void printingAutoGradationAdjustmentRegistrationReferenceChart() override { illegalEvent(); }
    void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() override { illegalEvent(); }
    void scanningAutoGradationAdjustmentRegistrationReferenceChart() override { illegalEvent(); }
    void failedToScanAutoGradationAdjustmentRegistrationReferenceChart() override { illegalEvent(); }
    void printingAutoGradationAdjustmentRegistrationTargetChart() override { illegalEvent(); }
    void failedToPrintAutoGradationAdjustmentRegistrationTargetChart() override { illegalEvent(); }
    void scanningAutoGradationAdjustmentRegistrationTargetChart() override { illegalEvent(); }
    void failedToScanAutoGradationAdjustmentRegistrationTargetChart() override { illegalEvent(); }
    void defaultAutoGradationAdjustmentCalibrationTargetSelected() override { illegalEvent(); }
    void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() override { illegalEvent(); }
    void customAutoGradationAdjustmentCalibrationTargetSelected() override { illegalEvent(); }
    void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() override { illegalEvent(); }
    void autoGradationAdjustmentLevelSet() override { illegalEvent(); }
    void failedToSetAutoGradationAdjustmentLevel() override { illegalEvent(); }
    void autoGradationAdjustmentInitProcedureSet() override { illegalEvent(); }
    void failedToSetAutoGradationAdjustmentInitProcedure() override { illegalEvent(); }
    void fullAutoGradationAdjustmentCalibrationStarted() override { illegalEvent(); }
    void failedToStartFullAutoGradationAdjustmentCalibration() override { illegalEvent(); }
    void printingAutoGradationAdjustmentCalibrationChart() override { illegalEvent(); }
    void failedToPrintAutoGradationAdjustmentCalibrationChart() override { illegalEvent(); }
    void scanningAutoGradationAdjustmentCalibrationChart() override { illegalEvent(); }
    void failedToScanAutoGradationAdjustmentCalibrationChart() override { illegalEvent(); }
    void quickAutoGradationAdjustmentStarted() override { illegalEvent(); }
    void failedToStartQuickAutoGradationAdjustment() override { illegalEvent(); }

private:
    enum class Presence : std::int32_t { unknown = 0, absent = 1, present = 2 };
    enum class ProcedureType : std::int32_t { sensorBased = 0, scannerBased = 1 };

    struct InnerData {
        std::shared_ptr<mfpi::IEngineServer> engineServer;
        /// Set while the engine server is still to be made; holds the requests that wait for it.
        std::optional<std::vector<std::function<void()>>> earlyRequests;
        Presence scannerPresence = Presence::unknown;
        Presence sensorPresence = Presence::unknown;
        xtmi::AutoGradationAdjustmentSlot slot;
        /// Of the record that was asked for last.
        std::optional<ProcedureType> procedureType;
        std::uint32_t scannerMediumId = 0;
    };

    // The connector's callbacks.
    void autoGradationAdjustmentMediumCreated();
    void failedToCreateAutoGradationAdjustmentMedium();
    void autoGradationAdjustmentMediumInUse();
    void failedToUseAutoGradationAdjustmentMedium();
    void autoGradationAdjustmentMediumUnused();
    void failedToUnuseAutoGradationAdjustmentMedium();
    void autoGradationAdjustmentMediumInquired(const SlotMedium& medium);
    void failedToInquireAutoGradationAdjustmentSlotInfoOrMedium();

    /// As `schedule`, for a request that needs the engine server: it waits if that is still to be made.
    void scheduleWithEngineServer(std::function<void()> request,
                                  trace::CallSite operation = trace::CallSite());

    void inquireSensor();
    void inquireSlots();
    void inquireScannerBasedSlotInfo() { inquireSlotInfo(ProcedureType::scannerBased); }
    void inquireSensorBasedSlotInfo() { inquireSlotInfo(ProcedureType::sensorBased); }
    void inquireSlotInfo(ProcedureType type);
    void takeSlotInfo(const mfpi::AutoGradationAdjustmentSlotInfo& info);

    ao::Inner<InnerData> inner_{activeObject()};
    // Touched only by posted work.
    std::shared_ptr<persisti::IPersistentObject> persistObject_;
    std::shared_ptr<persisti::IItemGroup> persistGroup_;
};

}  // namespace vek::dvcprx::xtms_halvo
