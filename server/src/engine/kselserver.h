#pragma once

#include "engine/ikselserver.h"
#include "engine/vornserver.h"

namespace vek::dvcprx::xtms_halvo {

/// Turns each KSEL request into one message to the engine, and the answer into one call of its client.
class KselServer final : public mfpi::IKselServer, public VornServer<KselServer, mfpi::IKselClient> {
public:
    using VornServer::VornServer;

    void registerKselClient(std::shared_ptr<Client> client) override;
    void unregisterKselClient() override;
    void turnOffKsel() override;
    void turnOnKsel() override;
    void inquireKselSlotInfo(std::int32_t slot) override;
    void printKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                    std::int32_t orientation, std::int32_t slot) override;
    void scanKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                   std::int32_t orientation, std::int32_t slot) override;
    void selectKselCalibrationSlot(std::int32_t slot) override;
    void printKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                   std::int32_t orientation) override;
    void scanKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                  std::int32_t orientation) override;
    void startAutomaticKselRegistration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                        std::int32_t orientation, std::int32_t slot) override;
    void startAutomaticKselCalibration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                       std::int32_t orientation) override;

private:
    // Called by the channel, on its thread.
    void kselTurnedOff();
    void failedToTurnOffKsel();
    void kselTurnedOn();
    void failedToTurnOnKsel();
    void vornKselSlotInfoInquired(std::shared_ptr<vorni::IMessage> reply);
    void failedToInquireKselSlotInfo();
    void printingKselRegistrationChart();
    void failedToPrintKselRegistrationChart();
    void scanningKselRegistrationChart();
    void failedToScanKselRegistrationChart();
    void kselCalibrationSlotSelected();
    void failedToSelectKselCalibrationSlot();
    void printingKselCalibrationChart();
    void failedToPrintKselCalibrationChart();
    void scanningKselCalibrationChart();
    void failedToScanKselCalibrationChart();
    void automaticKselRegistrationStarted();
    void failedToStartAutomaticKselRegistration();
    void automaticKselCalibrationStarted();
    void failedToStartAutomaticKselCalibration();
};

}  // namespace vek::dvcprx::xtms_halvo
