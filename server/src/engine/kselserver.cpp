#include "engine/kselserver.h"

#include <optional>
#include <string>

#include "engine/slotreply.h"
#include "engine/vorn_r605andr617.h"
#include "engine/vorn_r617.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using Self = KselServer;

constexpr std::uint16_t off = 0;
constexpr std::uint16_t on = 1;

VornRequest kselJob(CommandWord command, std::int32_t tray, std::int32_t width, std::int32_t height,
                    std::int32_t orientation) {
    return userMessage(command, createTesselStruct(TesselType::ksel, /*processSpeed=*/{}, tray, width, height,
                                                   orientation, /*sheetCount=*/1));
}

// The command builder reports an invalid slot, but yields a command that would overwrite slot 1: nothing is
// sent for one.
std::optional<VornRequest> automaticRegistrationJob(std::int32_t slot, std::int32_t tray, std::int32_t width,
                                                    std::int32_t height, std::int32_t orientation) {
    const CommandWord command = kselStartAutoRegistrationCommand(slot);
    if (!isValidSlot(slot)) {
        return std::nullopt;
    }
    return kselJob(command, tray, width, height, orientation);
}

}  // namespace

void KselServer::registerKselClient(std::shared_ptr<Client> client) {
    registerClient(std::move(client), &Client::kselClientRegistered);
}

void KselServer::unregisterKselClient() {
    unregisterClient(&Client::kselClientUnregistered);
}

// The slot inquiry

void KselServer::inquireKselSlotInfo(std::int32_t slot) {
    inquire(
        "KSEL slot " + std::to_string(slot),
        [=] { return coreRead(kselSlotInquiryPath(slot), slotReplySize); }, &Self::vornKselSlotInfoInquired,
        &Self::failedToInquireKselSlotInfo);
}

void KselServer::vornKselSlotInfoInquired(std::shared_ptr<vorni::IMessage> reply) {
    toClient(slotInfoAnswer(std::move(reply), &Client::kselSlotInfoInquired,
                            &Client::failedToInquireKselSlotInfo));
}

void KselServer::failedToInquireKselSlotInfo() {
    toClient(&Client::failedToInquireKselSlotInfo);
}

// Settings and jobs

void KselServer::turnOffKsel() {
    request([] { return coreWrite(kselOnOffPath(), off); }, &Self::kselTurnedOff, &Self::failedToTurnOffKsel);
}

void KselServer::turnOnKsel() {
    request([] { return coreWrite(kselOnOffPath(), on); }, &Self::kselTurnedOn, &Self::failedToTurnOnKsel);
}

void KselServer::printKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                            std::int32_t orientation, std::int32_t slot) {
    request([=] { return kselJob(kselRegistrationPrintCommand(slot), tray, width, height, orientation); },
            &Self::printingKselRegistrationChart, &Self::failedToPrintKselRegistrationChart);
}

void KselServer::scanKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                           std::int32_t orientation, std::int32_t slot) {
    request([=] { return kselJob(kselRegistrationScanCommand(slot), tray, width, height, orientation); },
            &Self::scanningKselRegistrationChart, &Self::failedToScanKselRegistrationChart);
}

void KselServer::selectKselCalibrationSlot(std::int32_t slot) {
    request([=] { return coreWrite(kselCalibrationSlotPath(), low16(slot)); },
            &Self::kselCalibrationSlotSelected, &Self::failedToSelectKselCalibrationSlot);
}

void KselServer::printKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                           std::int32_t orientation) {
    request([=] { return kselJob(kselCalibrationPrintCommand(), tray, width, height, orientation); },
            &Self::printingKselCalibrationChart, &Self::failedToPrintKselCalibrationChart);
}

void KselServer::scanKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                          std::int32_t orientation) {
    request([=] { return kselJob(kselCalibrationScanCommand(), tray, width, height, orientation); },
            &Self::scanningKselCalibrationChart, &Self::failedToScanKselCalibrationChart);
}

void KselServer::startAutomaticKselRegistration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                                std::int32_t orientation, std::int32_t slot) {
    request([=] { return automaticRegistrationJob(slot, tray, width, height, orientation); },
            &Self::automaticKselRegistrationStarted, &Self::failedToStartAutomaticKselRegistration);
}

void KselServer::startAutomaticKselCalibration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                               std::int32_t orientation) {
    request([=] { return kselJob(kselStartAutoCalibrationCommand(), tray, width, height, orientation); },
            &Self::automaticKselCalibrationStarted, &Self::failedToStartAutomaticKselCalibration);
}

// Their outcomes

void KselServer::kselTurnedOff() {
    toClient(&Client::kselTurnedOff);
}

void KselServer::failedToTurnOffKsel() {
    toClient(&Client::failedToTurnOffKsel);
}

void KselServer::kselTurnedOn() {
    toClient(&Client::kselTurnedOn);
}

void KselServer::failedToTurnOnKsel() {
    toClient(&Client::failedToTurnOnKsel);
}

void KselServer::printingKselRegistrationChart() {
    toClient(&Client::printingKselRegistrationChart);
}

void KselServer::failedToPrintKselRegistrationChart() {
    toClient(&Client::failedToPrintKselRegistrationChart);
}

void KselServer::scanningKselRegistrationChart() {
    toClient(&Client::scanningKselRegistrationChart);
}

void KselServer::failedToScanKselRegistrationChart() {
    toClient(&Client::failedToScanKselRegistrationChart);
}

void KselServer::kselCalibrationSlotSelected() {
    toClient(&Client::kselCalibrationSlotSelected);
}

void KselServer::failedToSelectKselCalibrationSlot() {
    toClient(&Client::failedToSelectKselCalibrationSlot);
}

void KselServer::printingKselCalibrationChart() {
    toClient(&Client::printingKselCalibrationChart);
}

void KselServer::failedToPrintKselCalibrationChart() {
    toClient(&Client::failedToPrintKselCalibrationChart);
}

void KselServer::scanningKselCalibrationChart() {
    toClient(&Client::scanningKselCalibrationChart);
}

void KselServer::failedToScanKselCalibrationChart() {
    toClient(&Client::failedToScanKselCalibrationChart);
}

void KselServer::automaticKselRegistrationStarted() {
    toClient(&Client::automaticKselRegistrationStarted);
}

void KselServer::failedToStartAutomaticKselRegistration() {
    toClient(&Client::failedToStartAutomaticKselRegistration);
}

void KselServer::automaticKselCalibrationStarted() {
    toClient(&Client::automaticKselCalibrationStarted);
}

void KselServer::failedToStartAutomaticKselCalibration() {
    toClient(&Client::failedToStartAutomaticKselCalibration);
}

}  // namespace vek::dvcprx::xtms_halvo
