#include "calibration/gradation/autogradationadjustmentprocedureserver.h"

namespace vek::dvcprx::xtms_halvo {

void AutoGradationAdjustmentProcedureServer::registerAutoGradationAdjustmentProcedureClient(
    std::shared_ptr<Client> client) {
    schedule([this, client = std::move(client)] {
        attach(client, &mfpi::IMfpServer::newAutoGradationAdjustmentServer,
               &Engine::registerAutoGradationAdjustmentClient);
    });
}

void AutoGradationAdjustmentProcedureServer::unregisterAutoGradationAdjustmentProcedureClient() {
    schedule([this] {
        beginDetach(&Engine::unregisterAutoGradationAdjustmentClient,
                    &Client::autoGradationAdjustmentProcedureClientUnregistered);
    });
}

void AutoGradationAdjustmentProcedureServer::startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    toEngine([=](Engine& engine) {
        engine.startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(tray, width, height,
                                                                             orientation);
    });
}

void AutoGradationAdjustmentProcedureServer::startFullAutoGradationAdjustmentRegistrationTargetAnalysis(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    toEngine([=](Engine& engine) {
        engine.startFullAutoGradationAdjustmentRegistrationTargetAnalysis(tray, width, height, orientation,
                                                                          slot);
    });
}

void AutoGradationAdjustmentProcedureServer::printAutoGradationAdjustmentRegistrationReferenceChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    toEngine([=](Engine& engine) {
        engine.printAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height, orientation);
    });
}

void AutoGradationAdjustmentProcedureServer::scanAutoGradationAdjustmentRegistrationReferenceChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    toEngine([=](Engine& engine) {
        engine.scanAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height, orientation);
    });
}

void AutoGradationAdjustmentProcedureServer::printAutoGradationAdjustmentRegistrationTargetChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    toEngine([=](Engine& engine) {
        engine.printAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation, slot);
    });
}

void AutoGradationAdjustmentProcedureServer::scanAutoGradationAdjustmentRegistrationTargetChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    toEngine([=](Engine& engine) {
        engine.scanAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation, slot);
    });
}

void AutoGradationAdjustmentProcedureServer::selectDefaultAutoGradationAdjustmentCalibrationTarget(
    std::int32_t procedureType) {
    toEngine(&Engine::selectDefaultAutoGradationAdjustmentCalibrationTarget, procedureType);
}

void AutoGradationAdjustmentProcedureServer::selectCustomAutoGradationAdjustmentCalibrationTarget(
    std::int32_t procedureType, std::int32_t customTarget) {
    toEngine([=](Engine& engine) {
        engine.selectCustomAutoGradationAdjustmentCalibrationTarget(procedureType, customTarget);
    });
}

void AutoGradationAdjustmentProcedureServer::setAutoGradationAdjustmentLevel(std::int32_t level) {
    toEngine(&Engine::setAutoGradationAdjustmentLevel, level);
}

void AutoGradationAdjustmentProcedureServer::setAutoGradationAdjustmentInitProcedure(
    std::int32_t initProcedure) {
    toEngine(&Engine::setAutoGradationAdjustmentInitProcedure, initProcedure);
}

void AutoGradationAdjustmentProcedureServer::startFullAutoGradationAdjustmentCalibration(
    std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    toEngine([=](Engine& engine) {
        engine.startFullAutoGradationAdjustmentCalibration(processSpeed, tray, width, height, orientation,
                                                           jobBlockField1);
    });
}

void AutoGradationAdjustmentProcedureServer::printAutoGradationAdjustmentCalibrationChart(
    std::int32_t chart, std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    toEngine([=](Engine& engine) {
        engine.printAutoGradationAdjustmentCalibrationChart(chart, processSpeed, tray, width, height,
                                                            orientation, jobBlockField1);
    });
}

void AutoGradationAdjustmentProcedureServer::scanAutoGradationAdjustmentCalibrationChart(
    std::int32_t chart, std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    toEngine([=](Engine& engine) {
        engine.scanAutoGradationAdjustmentCalibrationChart(chart, processSpeed, tray, width, height,
                                                           orientation, jobBlockField1);
    });
}

void AutoGradationAdjustmentProcedureServer::startQuickAutoGradationAdjustment(std::int32_t processSpeed) {
    toEngine(&Engine::startQuickAutoGradationAdjustment, processSpeed);
}

void AutoGradationAdjustmentProcedureServer::autoGradationAdjustmentClientRegistered() {
    toClient(&Client::autoGradationAdjustmentProcedureClientRegistered);
}

void AutoGradationAdjustmentProcedureServer::autoGradationAdjustmentClientUnregistered() {
    schedule([this] { detach(&Client::autoGradationAdjustmentProcedureClientUnregistered); });
}

void AutoGradationAdjustmentProcedureServer::
    fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() {
    toClient(&Client::fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted);
}

void AutoGradationAdjustmentProcedureServer::
    failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis);
}

void AutoGradationAdjustmentProcedureServer::fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() {
    toClient(&Client::fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted);
}

void AutoGradationAdjustmentProcedureServer::
    failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis);
}

void AutoGradationAdjustmentProcedureServer::printingAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::printingAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentProcedureServer::
    failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentProcedureServer::scanningAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::scanningAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentProcedureServer::failedToScanAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentProcedureServer::printingAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::printingAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentProcedureServer::failedToPrintAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentProcedureServer::scanningAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::scanningAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentProcedureServer::failedToScanAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentProcedureServer::defaultAutoGradationAdjustmentCalibrationTargetSelected() {
    toClient(&Client::defaultAutoGradationAdjustmentCalibrationTargetSelected);
}

void AutoGradationAdjustmentProcedureServer::failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() {
    toClient(&Client::failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentProcedureServer::customAutoGradationAdjustmentCalibrationTargetSelected() {
    toClient(&Client::customAutoGradationAdjustmentCalibrationTargetSelected);
}

void AutoGradationAdjustmentProcedureServer::failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() {
    toClient(&Client::failedToSelectCustomAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentProcedureServer::autoGradationAdjustmentLevelSet() {
    toClient(&Client::autoGradationAdjustmentLevelSet);
}

void AutoGradationAdjustmentProcedureServer::failedToSetAutoGradationAdjustmentLevel() {
    toClient(&Client::failedToSetAutoGradationAdjustmentLevel);
}

void AutoGradationAdjustmentProcedureServer::autoGradationAdjustmentInitProcedureSet() {
    toClient(&Client::autoGradationAdjustmentInitProcedureSet);
}

void AutoGradationAdjustmentProcedureServer::failedToSetAutoGradationAdjustmentInitProcedure() {
    toClient(&Client::failedToSetAutoGradationAdjustmentInitProcedure);
}

void AutoGradationAdjustmentProcedureServer::fullAutoGradationAdjustmentCalibrationStarted() {
    toClient(&Client::fullAutoGradationAdjustmentCalibrationStarted);
}

void AutoGradationAdjustmentProcedureServer::failedToStartFullAutoGradationAdjustmentCalibration() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentCalibration);
}

void AutoGradationAdjustmentProcedureServer::printingAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::printingAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentProcedureServer::failedToPrintAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentProcedureServer::scanningAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::scanningAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentProcedureServer::failedToScanAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentProcedureServer::quickAutoGradationAdjustmentStarted() {
    toClient(&Client::quickAutoGradationAdjustmentStarted);
}

void AutoGradationAdjustmentProcedureServer::failedToStartQuickAutoGradationAdjustment() {
    toClient(&Client::failedToStartQuickAutoGradationAdjustment);
}

}  // namespace vek::dvcprx::xtms_halvo
