#include "engine/autogradationadjustmentserver.h"

#include <string>

#include "engine/gradationmessages.h"
#include "engine/slotreply.h"
#include "engine/vorn_r605andr617.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using namespace gradation;
using Self = AutoGradationAdjustmentServer;

}  // namespace

void AutoGradationAdjustmentServer::registerAutoGradationAdjustmentClient(std::shared_ptr<Client> client) {
    registerClient(std::move(client), &Client::autoGradationAdjustmentClientRegistered);
}

void AutoGradationAdjustmentServer::unregisterAutoGradationAdjustmentClient() {
    unregisterClient(&Client::autoGradationAdjustmentClientUnregistered);
}

// Inquiries

void AutoGradationAdjustmentServer::inquireAutoGradationAdjustmentSlotInfo(std::int32_t procedureType,
                                                                           std::int32_t slot) {
    inquire(
        "AGA slot " + std::to_string(slot),
        [=] { return coreRead(autoGradationAdjustmentSlotInquiryPath(procedureType, slot), slotReplySize); },
        &Self::vornAutoGradationAdjustmentSlotInfoInquired,
        &Self::failedToInquireAutoGradationAdjustmentSlotInfo);
}

void AutoGradationAdjustmentServer::vornAutoGradationAdjustmentSlotInfoInquired(
    std::shared_ptr<vorni::IMessage> reply) {
    toClient(slotInfoAnswer(std::move(reply), &Client::autoGradationAdjustmentSlotInfoInquired,
                            &Client::failedToInquireAutoGradationAdjustmentSlotInfo));
}

void AutoGradationAdjustmentServer::failedToInquireAutoGradationAdjustmentSlotInfo() {
    toClient(&Client::failedToInquireAutoGradationAdjustmentSlotInfo);
}

void AutoGradationAdjustmentServer::inquireAutoGradationAdjustmentMethodEnabled() {
    inquire(
        "AGA method enabled", [] { return methodEnabledRead(); },
        &Self::vornAutoGradationAdjustmentMethodEnabledInquired,
        &Self::vornFailedToInquireAutoGradationAdjustmentMethodEnabled);
}

void AutoGradationAdjustmentServer::vornAutoGradationAdjustmentMethodEnabledInquired(
    std::shared_ptr<vorni::IMessage> reply) {
    toClient([reply = std::move(reply)](Client& asker) {
        asker.autoGradationAdjustmentMethodEnabledInquired(decodeMethodEnabled(payloadOf(*reply)));
    });
}

void AutoGradationAdjustmentServer::vornFailedToInquireAutoGradationAdjustmentMethodEnabled() {
    toClient(&Client::failedToInquireAutoGradationAdjustmentMethodEnabled);
}

// Settings and jobs

void AutoGradationAdjustmentServer::startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    request(
        [=] {
            return registrationJob(fullAutoGradationAdjustmentRegistrationReferenceAnalysisCommand(), tray,
                                   width, height, orientation);
        },
        &Self::fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted,
        &Self::failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis);
}

void AutoGradationAdjustmentServer::startFullAutoGradationAdjustmentRegistrationTargetAnalysis(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    request(
        [=] {
            return registrationJob(fullAutoGradationAdjustmentRegistrationTargetAnalysisCommand(slot), tray,
                                   width, height, orientation);
        },
        &Self::fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted,
        &Self::failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis);
}

void AutoGradationAdjustmentServer::printAutoGradationAdjustmentRegistrationReferenceChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    request(
        [=] {
            return registrationJob(autoGradationAdjustmentRegistrationReferencePrintCommand(), tray, width,
                                   height, orientation);
        },
        &Self::printingAutoGradationAdjustmentRegistrationReferenceChart,
        &Self::failedToPrintAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::scanAutoGradationAdjustmentRegistrationReferenceChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation) {
    request(
        [=] {
            return registrationJob(autoGradationAdjustmentRegistrationReferenceScanCommand(), tray, width,
                                   height, orientation);
        },
        &Self::scanningAutoGradationAdjustmentRegistrationReferenceChart,
        &Self::failedToScanAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::printAutoGradationAdjustmentRegistrationTargetChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    request(
        [=] {
            return registrationJob(autoGradationAdjustmentRegistrationTargetPrintCommand(slot), tray, width,
                                   height, orientation);
        },
        &Self::printingAutoGradationAdjustmentRegistrationTargetChart,
        &Self::failedToPrintAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::scanAutoGradationAdjustmentRegistrationTargetChart(
    std::int32_t tray, std::int32_t width, std::int32_t height, std::int32_t orientation, std::int32_t slot) {
    request(
        [=] {
            return registrationJob(autoGradationAdjustmentRegistrationTargetScanCommand(slot), tray, width,
                                   height, orientation);
        },
        &Self::scanningAutoGradationAdjustmentRegistrationTargetChart,
        &Self::failedToScanAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::selectDefaultAutoGradationAdjustmentCalibrationTarget(
    std::int32_t procedureType) {
    request([=] { return calibrationTargetWrite(procedureType, defaultTarget); },
            &Self::defaultAutoGradationAdjustmentCalibrationTargetSelected,
            &Self::failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentServer::selectCustomAutoGradationAdjustmentCalibrationTarget(
    std::int32_t procedureType, std::int32_t customTarget) {
    request([=] { return calibrationTargetWrite(procedureType, customTarget); },
            &Self::customAutoGradationAdjustmentCalibrationTargetSelected,
            &Self::failedToSelectCustomAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentServer::setAutoGradationAdjustmentLevel(std::int32_t level) {
    request([=] { return levelWrite(level); }, &Self::autoGradationAdjustmentLevelSet,
            &Self::failedToSetAutoGradationAdjustmentLevel);
}

void AutoGradationAdjustmentServer::setAutoGradationAdjustmentInitProcedure(std::int32_t initProcedure) {
    request([=] { return initProcedureWrite(initProcedure); }, &Self::autoGradationAdjustmentInitProcedureSet,
            &Self::failedToSetAutoGradationAdjustmentInitProcedure);
}

void AutoGradationAdjustmentServer::startFullAutoGradationAdjustmentCalibration(
    std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    request(
        [=] {
            return calibrationJob(fullCalibrationCommand, processSpeed, tray, width, height, orientation,
                                  jobBlockField1);
        },
        &Self::fullAutoGradationAdjustmentCalibrationStarted,
        &Self::failedToStartFullAutoGradationAdjustmentCalibration);
}

void AutoGradationAdjustmentServer::printAutoGradationAdjustmentCalibrationChart(
    std::int32_t chart, std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    request(
        [=] {
            return calibrationJob(calibrationChartPrintCommand(chart), processSpeed, tray, width, height,
                                  orientation, jobBlockField1);
        },
        &Self::printingAutoGradationAdjustmentCalibrationChart,
        &Self::failedToPrintAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::scanAutoGradationAdjustmentCalibrationChart(
    std::int32_t chart, std::int32_t processSpeed, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation, std::int32_t jobBlockField1) {
    request(
        [=] {
            return calibrationJob(calibrationChartScanCommand(chart), processSpeed, tray, width, height,
                                  orientation, jobBlockField1);
        },
        &Self::scanningAutoGradationAdjustmentCalibrationChart,
        &Self::failedToScanAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::startQuickAutoGradationAdjustment(std::int32_t processSpeed) {
    request([=] { return quickAdjustmentJob(processSpeed); }, &Self::quickAutoGradationAdjustmentStarted,
            &Self::failedToStartQuickAutoGradationAdjustment);
}

// Their outcomes

void AutoGradationAdjustmentServer::fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() {
    toClient(&Client::fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted);
}

void AutoGradationAdjustmentServer::failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis);
}

void AutoGradationAdjustmentServer::fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() {
    toClient(&Client::fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted);
}

void AutoGradationAdjustmentServer::failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis);
}

void AutoGradationAdjustmentServer::printingAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::printingAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::scanningAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::scanningAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::failedToScanAutoGradationAdjustmentRegistrationReferenceChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentRegistrationReferenceChart);
}

void AutoGradationAdjustmentServer::printingAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::printingAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::failedToPrintAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::scanningAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::scanningAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::failedToScanAutoGradationAdjustmentRegistrationTargetChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentRegistrationTargetChart);
}

void AutoGradationAdjustmentServer::defaultAutoGradationAdjustmentCalibrationTargetSelected() {
    toClient(&Client::defaultAutoGradationAdjustmentCalibrationTargetSelected);
}

void AutoGradationAdjustmentServer::failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() {
    toClient(&Client::failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentServer::customAutoGradationAdjustmentCalibrationTargetSelected() {
    toClient(&Client::customAutoGradationAdjustmentCalibrationTargetSelected);
}

void AutoGradationAdjustmentServer::failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() {
    toClient(&Client::failedToSelectCustomAutoGradationAdjustmentCalibrationTarget);
}

void AutoGradationAdjustmentServer::autoGradationAdjustmentLevelSet() {
    toClient(&Client::autoGradationAdjustmentLevelSet);
}

void AutoGradationAdjustmentServer::failedToSetAutoGradationAdjustmentLevel() {
    toClient(&Client::failedToSetAutoGradationAdjustmentLevel);
}

void AutoGradationAdjustmentServer::autoGradationAdjustmentInitProcedureSet() {
    toClient(&Client::autoGradationAdjustmentInitProcedureSet);
}

void AutoGradationAdjustmentServer::failedToSetAutoGradationAdjustmentInitProcedure() {
    toClient(&Client::failedToSetAutoGradationAdjustmentInitProcedure);
}

void AutoGradationAdjustmentServer::fullAutoGradationAdjustmentCalibrationStarted() {
    toClient(&Client::fullAutoGradationAdjustmentCalibrationStarted);
}

void AutoGradationAdjustmentServer::failedToStartFullAutoGradationAdjustmentCalibration() {
    toClient(&Client::failedToStartFullAutoGradationAdjustmentCalibration);
}

void AutoGradationAdjustmentServer::printingAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::printingAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::failedToPrintAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::failedToPrintAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::scanningAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::scanningAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::failedToScanAutoGradationAdjustmentCalibrationChart() {
    toClient(&Client::failedToScanAutoGradationAdjustmentCalibrationChart);
}

void AutoGradationAdjustmentServer::quickAutoGradationAdjustmentStarted() {
    toClient(&Client::quickAutoGradationAdjustmentStarted);
}

void AutoGradationAdjustmentServer::failedToStartQuickAutoGradationAdjustment() {
    toClient(&Client::failedToStartQuickAutoGradationAdjustment);
}

}  // namespace vek::dvcprx::xtms_halvo
