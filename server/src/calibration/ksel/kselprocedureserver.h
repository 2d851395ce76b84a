#pragma once

#include "calibration/common/frontserver.h"
#include "engine/ikselserver.h"
#include "vek/xtmi/kselprocedure.h"

namespace vek::dvcprx::xtms_halvo {

/// Passes a client's requests to an engine-side server of its own, and the answers back, both unchanged.
class KselProcedureServer final
    : public xtmi::IKselProcedureServer,
      public mfpi::IKselClient,
      public FrontServer<KselProcedureServer, xtmi::IKselProcedureClient, mfpi::IKselServer> {
public:
    using FrontServer::FrontServer;

    void registerKselProcedureClient(std::shared_ptr<Client> client) override;
    void unregisterKselProcedureClient() override;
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

    void kselClientRegistered() override;
    void kselClientUnregistered() override;
    void printingKselRegistrationChart() override;
    void failedToPrintKselRegistrationChart() override;
    void scanningKselRegistrationChart() override;
    void failedToScanKselRegistrationChart() override;
    void kselCalibrationSlotSelected() override;
    void failedToSelectKselCalibrationSlot() override;
    void printingKselCalibrationChart() override;
    void failedToPrintKselCalibrationChart() override;
    void scanningKselCalibrationChart() override;
    void failedToScanKselCalibrationChart() override;
    void automaticKselRegistrationStarted() override;
    void failedToStartAutomaticKselRegistration() override;
    void automaticKselCalibrationStarted() override;
    void failedToStartAutomaticKselCalibration() override;

    // Answers to requests that this server never makes.
    void kselTurnedOff() override { illegalEvent(); }
    void failedToTurnOffKsel() override { illegalEvent(); }
    void kselTurnedOn() override { illegalEvent(); }
    void failedToTurnOnKsel() override { illegalEvent(); }
    void kselSlotInfoInquired(const mfpi::KselSlotInfo&) override { illegalEvent(); }
    void failedToInquireKselSlotInfo() override { illegalEvent(); }
};

}  // namespace vek::dvcprx::xtms_halvo
