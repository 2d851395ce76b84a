#pragma once

#include "engine/iautogradationadjustmentserver.h"
#include "engine/vornserver.h"

namespace vek::dvcprx::xtms_halvo {

/// Turns each gradation request into one message to the engine, and the answer into one call of its client.
class AutoGradationAdjustmentServer final
    : public mfpi::IAutoGradationAdjustmentServer,
      public VornServer<AutoGradationAdjustmentServer, mfpi::IAutoGradationAdjustmentClient> {
public:
    using VornServer::VornServer;

    void registerAutoGradationAdjustmentClient(std::shared_ptr<Client> client) override;
    void unregisterAutoGradationAdjustmentClient() override;
    void inquireAutoGradationAdjustmentSlotInfo(std::int32_t procedureType, std::int32_t slot) override;
    void inquireAutoGradationAdjustmentMethodEnabled() override;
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

private:
    // Called by the channel, on its thread.
    void vornAutoGradationAdjustmentSlotInfoInquired(std::shared_ptr<vorni::IMessage> reply);
    void failedToInquireAutoGradationAdjustmentSlotInfo();
    void vornAutoGradationAdjustmentMethodEnabledInquired(std::shared_ptr<vorni::IMessage> reply);
    void vornFailedToInquireAutoGradationAdjustmentMethodEnabled();
    void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted();
    void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis();
    void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted();
    void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis();
    void printingAutoGradationAdjustmentRegistrationReferenceChart();
    void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart();
    void scanningAutoGradationAdjustmentRegistrationReferenceChart();
    void failedToScanAutoGradationAdjustmentRegistrationReferenceChart();
    void printingAutoGradationAdjustmentRegistrationTargetChart();
    void failedToPrintAutoGradationAdjustmentRegistrationTargetChart();
    void scanningAutoGradationAdjustmentRegistrationTargetChart();
    void failedToScanAutoGradationAdjustmentRegistrationTargetChart();
    void defaultAutoGradationAdjustmentCalibrationTargetSelected();
    void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget();
    void customAutoGradationAdjustmentCalibrationTargetSelected();
    void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget();
    void autoGradationAdjustmentLevelSet();
    void failedToSetAutoGradationAdjustmentLevel();
    void autoGradationAdjustmentInitProcedureSet();
    void failedToSetAutoGradationAdjustmentInitProcedure();
    void fullAutoGradationAdjustmentCalibrationStarted();
    void failedToStartFullAutoGradationAdjustmentCalibration();
    void printingAutoGradationAdjustmentCalibrationChart();
    void failedToPrintAutoGradationAdjustmentCalibrationChart();
    void scanningAutoGradationAdjustmentCalibrationChart();
    void failedToScanAutoGradationAdjustmentCalibrationChart();
    void quickAutoGradationAdjustmentStarted();
    void failedToStartQuickAutoGradationAdjustment();
};

}  // namespace vek::dvcprx::xtms_halvo
