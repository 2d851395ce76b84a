#include "calibration/ksel/kselprocedureserver.h"

namespace vek::dvcprx::xtms_halvo {

void KselProcedureServer::registerKselProcedureClient(std::shared_ptr<Client> client) {
    schedule([this, client = std::move(client)] {
        attach(client, &mfpi::IMfpServer::newKselServer, &Engine::registerKselClient);
    });
}

void KselProcedureServer::unregisterKselProcedureClient() {
    schedule(
        [this] { beginDetach(&Engine::unregisterKselClient, &Client::kselProcedureClientUnregistered); });
}

void KselProcedureServer::printKselRegistrationChart(std::int32_t tray, std::int32_t width,
                                                     std::int32_t height, std::int32_t orientation,
                                                     std::int32_t slot) {
    toEngine(
        [=](Engine& engine) { engine.printKselRegistrationChart(tray, width, height, orientation, slot); });
}

void KselProcedureServer::scanKselRegistrationChart(std::int32_t tray, std::int32_t width,
                                                    std::int32_t height, std::int32_t orientation,
                                                    std::int32_t slot) {
    toEngine(
        [=](Engine& engine) { engine.scanKselRegistrationChart(tray, width, height, orientation, slot); });
}

void KselProcedureServer::selectKselCalibrationSlot(std::int32_t slot) {
    toEngine(&Engine::selectKselCalibrationSlot, slot);
}

void KselProcedureServer::printKselCalibrationChart(std::int32_t tray, std::int32_t width,
                                                    std::int32_t height, std::int32_t orientation) {
    toEngine([=](Engine& engine) { engine.printKselCalibrationChart(tray, width, height, orientation); });
}

void KselProcedureServer::scanKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                                   std::int32_t orientation) {
    toEngine([=](Engine& engine) { engine.scanKselCalibrationChart(tray, width, height, orientation); });
}

void KselProcedureServer::startAutomaticKselRegistration(std::int32_t tray, std::int32_t width,
                                                         std::int32_t height, std::int32_t orientation,
                                                         std::int32_t slot) {
    toEngine([=](Engine& engine) {
        engine.startAutomaticKselRegistration(tray, width, height, orientation, slot);
    });
}

void KselProcedureServer::startAutomaticKselCalibration(std::int32_t tray, std::int32_t width,
                                                        std::int32_t height, std::int32_t orientation) {
    toEngine([=](Engine& engine) { engine.startAutomaticKselCalibration(tray, width, height, orientation); });
}

void KselProcedureServer::kselClientRegistered() {
    toClient(&Client::kselProcedureClientRegistered);
}

void KselProcedureServer::kselClientUnregistered() {
    schedule([this] { detach(&Client::kselProcedureClientUnregistered); });
}

void KselProcedureServer::printingKselRegistrationChart() {
    toClient(&Client::printingKselRegistrationChart);
}

void KselProcedureServer::failedToPrintKselRegistrationChart() {
    toClient(&Client::failedToPrintKselRegistrationChart);
}

void KselProcedureServer::scanningKselRegistrationChart() {
    toClient(&Client::scanningKselRegistrationChart);
}

void KselProcedureServer::failedToScanKselRegistrationChart() {
    toClient(&Client::failedToScanKselRegistrationChart);
}

void KselProcedureServer::kselCalibrationSlotSelected() {
    toClient(&Client::kselCalibrationSlotSelected);
}

void KselProcedureServer::failedToSelectKselCalibrationSlot() {
    toClient(&Client::failedToSelectKselCalibrationSlot);
}

void KselProcedureServer::printingKselCalibrationChart() {
    toClient(&Client::printingKselCalibrationChart);
}

void KselProcedureServer::failedToPrintKselCalibrationChart() {
    toClient(&Client::failedToPrintKselCalibrationChart);
}

void KselProcedureServer::scanningKselCalibrationChart() {
    toClient(&Client::scanningKselCalibrationChart);
}

void KselProcedureServer::failedToScanKselCalibrationChart() {
    toClient(&Client::failedToScanKselCalibrationChart);
}

void KselProcedureServer::automaticKselRegistrationStarted() {
    toClient(&Client::automaticKselRegistrationStarted);
}

void KselProcedureServer::failedToStartAutomaticKselRegistration() {
    toClient(&Client::failedToStartAutomaticKselRegistration);
}

void KselProcedureServer::automaticKselCalibrationStarted() {
    toClient(&Client::automaticKselCalibrationStarted);
}

void KselProcedureServer::failedToStartAutomaticKselCalibration() {
    toClient(&Client::failedToStartAutomaticKselCalibration);
}

}  // namespace vek::dvcprx::xtms_halvo
