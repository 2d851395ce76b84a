#pragma once

#include "calibration/common/frontserver.h"
#include "engine/iautogradationadjustmentserver.h"
#include "vek/xtmi/gradationprocedure.h"

namespace vek::dvcprx::xtms_halvo {

/// Passes a client's requests to an engine-side server of its own, and the answers back, both unchanged.
class AutoGradationAdjustmentProcedureServer final
    : public xtmi::IAutoGradationAdjustmentProcedureServer,
      public mfpi::IAutoGradationAdjustmentClient,
      public FrontServer<AutoGradationAdjustmentProcedureServer,
                         xtmi::IAutoGradationAdjustmentProcedureClient,
                         mfpi::IAutoGradationAdjustmentServer> {
public:
    using FrontServer::FrontServer;

    void registerAutoGradationAdjustmentProcedureClient(std::shared_ptr<Client> client) override;
    void unregisterAutoGradationAdjustmentProcedureClient() override;
    void startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(std::int32_t tray, std::int32_t width,
                                                                       std::int32_t height,
                                                                       std::int32_t orientation) override;
    void startFullAutoGradationAdjustmentRegistrationTargetAnalysis(std::int32_t tray, std::int32_t width,
                                                                    std::int32_t height,
                                                                    std::int32_t orientation,
                                                                    std::int32_t slot) override;
    void printAutoGradationAdjustmentRegistrationReferenceChart(std::int32_t tray, std::int32_t width,
                                                                std::int32_t height,
                                                                std::int32_t orientation) override;
    void scanAutoGradationAdjustmentRegistrationReferenceChart(std::int32_t tray, std::int32_t width,
                                                               std::int32_t height,
                                                               std::int32_t orientation) override;
    void printAutoGradationAdjustmentRegistrationTargetChart(std::int32_t tray, std::int32_t width,
                                                             std::int32_t height, std::int32_t orientation,
                                                             std::int32_t slot) override;
    void scanAutoGradationAdjustmentRegistrationTargetChart(std::int32_t tray, std::int32_t width,
                                                            std::int32_t height, std::int32_t orientation,
                                                            std::int32_t slot) override;
    void selectDefaultAutoGradationAdjustmentCalibrationTarget(std::int32_t procedureType) override;
    void selectCustomAutoGradationAdjustmentCalibrationTarget(std::int32_t procedureType,
                                                              std::int32_t customTarget) override;
    void setAutoGradationAdjustmentLevel(std::int32_t level) override;
    void setAutoGradationAdjustmentInitProcedure(std::int32_t initProcedure) override;
    void startFullAutoGradationAdjustmentCalibration(std::int32_t processSpeed, std::int32_t tray,
                                                     std::int32_t width, std::int32_t height,
                                                     std::int32_t orientation,
                                                     std::int32_t jobBlockField1) override;
    void printAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                      std::int32_t tray, std::int32_t width,
                                                      std::int32_t height, std::int32_t orientation,
                                                      std::int32_t jobBlockField1) override;
    void scanAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                     std::int32_t tray, std::int32_t width,
                                                     std::int32_t height, std::int32_t orientation,
                                                     std::int32_t jobBlockField1) override;
    void startQuickAutoGradationAdjustment(std::int32_t processSpeed) override;

    void autoGradationAdjustmentClientRegistered() override;
    void autoGradationAdjustmentClientUnregistered() override;
    void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() override;
    void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() override;
    void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() override;
    void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() override;
    void printingAutoGradationAdjustmentRegistrationReferenceChart() override;
    void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() override;
    void scanningAutoGradationAdjustmentRegistrationReferenceChart() override;
    void failedToScanAutoGradationAdjustmentRegistrationReferenceChart() override;
    void printingAutoGradationAdjustmentRegistrationTargetChart() override;
    void failedToPrintAutoGradationAdjustmentRegistrationTargetChart() override;
    void scanningAutoGradationAdjustmentRegistrationTargetChart() override;
    void failedToScanAutoGradationAdjustmentRegistrationTargetChart() override;
    void defaultAutoGradationAdjustmentCalibrationTargetSelected() override;
    void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() override;
    void customAutoGradationAdjustmentCalibrationTargetSelected() override;
    void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() override;
    void autoGradationAdjustmentLevelSet() override;
    void failedToSetAutoGradationAdjustmentLevel() override;
    void autoGradationAdjustmentInitProcedureSet() override;
    void failedToSetAutoGradationAdjustmentInitProcedure() override;
    void fullAutoGradationAdjustmentCalibrationStarted() override;
    void failedToStartFullAutoGradationAdjustmentCalibration() override;
    void printingAutoGradationAdjustmentCalibrationChart() override;
    void failedToPrintAutoGradationAdjustmentCalibrationChart() override;
    void scanningAutoGradationAdjustmentCalibrationChart() override;
    void failedToScanAutoGradationAdjustmentCalibrationChart() override;
    void quickAutoGradationAdjustmentStarted() override;
    void failedToStartQuickAutoGradationAdjustment() override;

    // Answers to requests that this server never makes.
    void autoGradationAdjustmentSlotInfoInquired(const mfpi::AutoGradationAdjustmentSlotInfo&) override {
        illegalEvent();
    }
    void failedToInquireAutoGradationAdjustmentSlotInfo() override { illegalEvent(); }
    void autoGradationAdjustmentMethodEnabledInquired(bool) override {}
    void failedToInquireAutoGradationAdjustmentMethodEnabled() override {}
};

}  // namespace vek::dvcprx::xtms_halvo
