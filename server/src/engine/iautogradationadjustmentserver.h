#pragma once

#include <cstdint>
#include <memory>

#include "engine/slotinfo.h"
#include "vek/reference.h"

namespace vek::iface::mfpi {

/// Called on the server's thread, in the order in which the engine answers.
class IAutoGradationAdjustmentClient : public IReference {
public:
    virtual void autoGradationAdjustmentClientRegistered() = 0;
    virtual void autoGradationAdjustmentClientUnregistered() = 0;
    virtual void autoGradationAdjustmentSlotInfoInquired(const AutoGradationAdjustmentSlotInfo& info) = 0;
    virtual void failedToInquireAutoGradationAdjustmentSlotInfo() = 0;
    virtual void autoGradationAdjustmentMethodEnabledInquired(bool enabled) = 0;
    virtual void failedToInquireAutoGradationAdjustmentMethodEnabled() = 0;

    virtual void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() = 0;
    virtual void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() = 0;
    virtual void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() = 0;
    virtual void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() = 0;
    virtual void printingAutoGradationAdjustmentRegistrationReferenceChart() = 0;
    virtual void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() = 0;
    virtual void scanningAutoGradationAdjustmentRegistrationReferenceChart() = 0;
    virtual void failedToScanAutoGradationAdjustmentRegistrationReferenceChart() = 0;
    virtual void printingAutoGradationAdjustmentRegistrationTargetChart() = 0;
    virtual void failedToPrintAutoGradationAdjustmentRegistrationTargetChart() = 0;
    virtual void scanningAutoGradationAdjustmentRegistrationTargetChart() = 0;
    virtual void failedToScanAutoGradationAdjustmentRegistrationTargetChart() = 0;
    virtual void defaultAutoGradationAdjustmentCalibrationTargetSelected() = 0;
    virtual void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() = 0;
    virtual void customAutoGradationAdjustmentCalibrationTargetSelected() = 0;
    virtual void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() = 0;
    virtual void autoGradationAdjustmentLevelSet() = 0;
    virtual void failedToSetAutoGradationAdjustmentLevel() = 0;
    virtual void autoGradationAdjustmentInitProcedureSet() = 0;
    virtual void failedToSetAutoGradationAdjustmentInitProcedure() = 0;
    virtual void fullAutoGradationAdjustmentCalibrationStarted() = 0;
    virtual void failedToStartFullAutoGradationAdjustmentCalibration() = 0;
    virtual void printingAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void failedToPrintAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void scanningAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void failedToScanAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void quickAutoGradationAdjustmentStarted() = 0;
    virtual void failedToStartQuickAutoGradationAdjustment() = 0;
};

/// The engine side of auto gradation adjustment, for one client, which it holds until that unregisters.
///
/// Operations may be called from any thread and return at once. Each request ends in its result or its
/// failure, unless there is no client by then. The arguments are those of
/// `xtmi::IAutoGradationAdjustmentProcedureServer`.
class IAutoGradationAdjustmentServer : public IReference {
public:
    /// Confirmed as soon as the session is open, whether or not the engine can be reached.
    virtual void registerAutoGradationAdjustmentClient(
        std::shared_ptr<IAutoGradationAdjustmentClient> client) = 0;
    virtual void unregisterAutoGradationAdjustmentClient() = 0;
    virtual void inquireAutoGradationAdjustmentSlotInfo(std::int32_t procedureType, std::int32_t slot) = 0;
    virtual void inquireAutoGradationAdjustmentMethodEnabled() = 0;

    virtual void startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(std::int32_t tray,
                                                                               std::int32_t width,
                                                                               std::int32_t height,
                                                                               std::int32_t orientation) = 0;
    virtual void startFullAutoGradationAdjustmentRegistrationTargetAnalysis(std::int32_t tray,
                                                                            std::int32_t width,
                                                                            std::int32_t height,
                                                                            std::int32_t orientation,
                                                                            std::int32_t slot) = 0;
    virtual void printAutoGradationAdjustmentRegistrationReferenceChart(std::int32_t tray, std::int32_t width,
                                                                        std::int32_t height,
                                                                        std::int32_t orientation) = 0;
    virtual void scanAutoGradationAdjustmentRegistrationReferenceChart(std::int32_t tray, std::int32_t width,
                                                                       std::int32_t height,
                                                                       std::int32_t orientation) = 0;
    virtual void printAutoGradationAdjustmentRegistrationTargetChart(std::int32_t tray, std::int32_t width,
                                                                     std::int32_t height,
                                                                     std::int32_t orientation,
                                                                     std::int32_t slot) = 0;
    virtual void scanAutoGradationAdjustmentRegistrationTargetChart(std::int32_t tray, std::int32_t width,
                                                                    std::int32_t height,
                                                                    std::int32_t orientation,
                                                                    std::int32_t slot) = 0;
    virtual void selectDefaultAutoGradationAdjustmentCalibrationTarget(std::int32_t procedureType) = 0;
    virtual void selectCustomAutoGradationAdjustmentCalibrationTarget(std::int32_t procedureType,
                                                                      std::int32_t customTarget) = 0;
    virtual void setAutoGradationAdjustmentLevel(std::int32_t level) = 0;
    virtual void setAutoGradationAdjustmentInitProcedure(std::int32_t initProcedure) = 0;
    virtual void startFullAutoGradationAdjustmentCalibration(std::int32_t processSpeed, std::int32_t tray,
                                                             std::int32_t width, std::int32_t height,
                                                             std::int32_t orientation,
                                                             std::int32_t jobBlockField1) = 0;
    virtual void printAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                              std::int32_t tray, std::int32_t width,
                                                              std::int32_t height, std::int32_t orientation,
                                                              std::int32_t jobBlockField1) = 0;
    virtual void scanAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                             std::int32_t tray, std::int32_t width,
                                                             std::int32_t height, std::int32_t orientation,
                                                             std::int32_t jobBlockField1) = 0;
    virtual void startQuickAutoGradationAdjustment(std::int32_t processSpeed) = 0;
};

}  // namespace vek::iface::mfpi
