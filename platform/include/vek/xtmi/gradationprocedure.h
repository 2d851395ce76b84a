/*
 * Declares both ends of an asynchronous conversation about auto gradation adjustment: requests go
 * in through the server interface, and answers come back through the client interface. A caller
 * obtains a server from `IColorCalibration`, registers its client, sends requests and at last
 * unregisters. Each request has its own pair of callbacks, one for the result and one for the
 * failure, declared in the same order as the requests. No callback carries an argument, so
 * whatever an answer refers to must be remembered by the client. Aborting a job is not offered
 * here but by `IEngineProcedureServer`.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace vek::iface::xtmi {

/// Called on the server's thread. The result of a job says that the engine has accepted it; how it ends is
/// told to the client of an engine procedure server.
class IAutoGradationAdjustmentProcedureClient {
public:
    // Arrives on the server's thread, not the one that registered, so state that the client shares
    // with its caller needs a lock or a hand-over.
    virtual void autoGradationAdjustmentProcedureClientRegistered() = 0;
    // Only from here on may a client be registered again; the return of the unregister call is too
    // early for that.
    virtual void autoGradationAdjustmentProcedureClientUnregistered() = 0;
    // First of the result and failure pairs. A result such as this one must not be taken for the
    // end of the analysis: that shows in `procedureCompleted` or `procedureFailed` of
    // `IEngineProcedureClient`, which in turn do not say which job they are about.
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
    // Neither this pair nor the next names the procedure type. A client that selects targets for
    // both type 0 and type 1 has to keep track of which selection is still unanswered.
    virtual void defaultAutoGradationAdjustmentCalibrationTargetSelected() = 0;
    virtual void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() = 0;
    virtual void customAutoGradationAdjustmentCalibrationTargetSelected() = 0;
    virtual void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() = 0;
    // The level is not passed back, so a client that displays it has to hold on to the value it
    // asked for until this or the failure arrives.
    virtual void autoGradationAdjustmentLevelSet() = 0;
    virtual void failedToSetAutoGradationAdjustmentLevel() = 0;
    virtual void autoGradationAdjustmentInitProcedureSet() = 0;
    virtual void failedToSetAutoGradationAdjustmentInitProcedure() = 0;
    virtual void fullAutoGradationAdjustmentCalibrationStarted() = 0;
    virtual void failedToStartFullAutoGradationAdjustmentCalibration() = 0;
    // The chart number is missing here and in the three callbacks that follow. If charts 2 and 3
    // are requested before the first answer, the two answers look alike; waiting for one before
    // sending the next avoids that.
    virtual void printingAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void failedToPrintAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void scanningAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void failedToScanAutoGradationAdjustmentCalibrationChart() = 0;
    virtual void quickAutoGradationAdjustmentStarted() = 0;
    virtual void failedToStartQuickAutoGradationAdjustment() = 0;
    // Declared last, whereas `IReference` puts its destructor first. As the order of virtual
    // operations is part of the contract, neither the destructor nor a callback may be moved.
    virtual ~IAutoGradationAdjustmentProcedureClient() = default;
};

/// Runs the procedures of auto gradation adjustment for one client. A slot is 1 to 3, a chart 1 to 4, a
/// level or an init procedure 0 or 1, a procedure type 0 (sensor-based) or 1 (scanner-based). For trays,
/// sheets and process speeds, see "vek/xtmi/chartjob.h".
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters; a new registration has to wait until that is confirmed.
class IAutoGradationAdjustmentProcedureServer {
public:
    // Dropping one's own pointers does not undo this: server and client stay alive until the
    // client is unregistered, so every registration needs its matching call.
    virtual void registerAutoGradationAdjustmentProcedureClient(
        std::shared_ptr<IAutoGradationAdjustmentProcedureClient> client) = 0;
    // Returns before the client is let go, so a callback may still be running on the server's
    // thread afterwards. What the callbacks use must last until the confirmation.
    virtual void unregisterAutoGradationAdjustmentProcedureClient() = 0;

    // All arguments are plain integers, so a swapped pair still compiles. A3 from tray 2, lying as
    // given, is (2, 2970, 4200, 1); with 4200 before 2970 the sheet no longer matches A3.
    virtual void startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(std::int32_t tray,
                                                                               std::int32_t width,
                                                                               std::int32_t height,
                                                                               std::int32_t orientation) = 0;
    // The slot comes last, after the sheet. The reference jobs take none; only the target jobs are
    // tied to one.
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
    // The process speed comes before the tray, unlike in the registration jobs. (1, 2, 2970, 4200,
    // 0, 1) means the engine's speed 2, tray 2, A3 rotated and one sheet.
    virtual void startFullAutoGradationAdjustmentCalibration(std::int32_t processSpeed, std::int32_t tray,
                                                             std::int32_t width, std::int32_t height,
                                                             std::int32_t orientation,
                                                             std::int32_t jobBlockField1) = 0;
    // The chart goes in front of the process speed, which moves the tray to third place, one
    // further than in the full calibration.
    virtual void printAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                              std::int32_t tray, std::int32_t width,
                                                              std::int32_t height, std::int32_t orientation,
                                                              std::int32_t jobBlockField1) = 0;
    virtual void scanAutoGradationAdjustmentCalibrationChart(std::int32_t chart, std::int32_t processSpeed,
                                                             std::int32_t tray, std::int32_t width,
                                                             std::int32_t height, std::int32_t orientation,
                                                             std::int32_t jobBlockField1) = 0;
    // The only job here without tray and sheet arguments. The argument is an index, not the
    // engine's own number: 2 stands for its speed 5.
    virtual void startQuickAutoGradationAdjustment(std::int32_t processSpeed) = 0;
    virtual ~IAutoGradationAdjustmentProcedureServer() = default;
};

}  // namespace vek::iface::xtmi
