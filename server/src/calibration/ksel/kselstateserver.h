#pragma once

#include <deque>

#include "calibration/common/slotmedia.h"
#include "engine/ikselserver.h"
#include "vek/xtmi/kselstate.h"

namespace vek::dvcprx::xtms_halvo {

/// Turns KSEL on and off, and puts a slot together from the engine's record and the connector's medium.
class KselStateServer final : public xtmi::IKselStateServer,
                              public mfpi::IKselClient,
                              public SlotStateServer<KselStateServer, xtmi::IKselStateClient,
                                                     mfpi::IKselServer, CalibrationKind::ksel> {
public:
    using SlotStateServer::SlotStateServer;

    void registerKselStateClient(std::shared_ptr<Client> client, const std::string& clientName) override;
    void unregisterKselStateClient() override;
    void turnOffKsel() override;
    void turnOnKsel() override;
    void createKselMedium(const xtmi::MediaInfo& medium, std::int32_t first, std::int32_t second) override;
    void useKselMedium(const xtmi::MediaInfo& medium, std::int32_t first, std::int32_t second) override;
    void unuseKselMedium(const xtmi::MediaInfo& medium, std::int32_t first, std::int32_t second) override;
    void inquireKselSlot(std::int32_t slot) override;

    void kselClientRegistered() override;
    void kselClientUnregistered() override;
    void kselTurnedOff() override;
    void failedToTurnOffKsel() override;
    void kselTurnedOn() override;
    void failedToTurnOnKsel() override;
    void kselSlotInfoInquired(const mfpi::KselSlotInfo& info) override;
    void failedToInquireKselSlotInfo() override;

    // Answers to requests that this server never makes.
    void printingKselRegistrationChart() override { illegalEvent(); }
    void failedToPrintKselRegistrationChart() override { illegalEvent(); }
    void scanningKselRegistrationChart() override { illegalEvent(); }
    void failedToScanKselRegistrationChart() override { illegalEvent(); }
    void kselCalibrationSlotSelected() override { illegalEvent(); }
    void failedToSelectKselCalibrationSlot() override { illegalEvent(); }
    void printingKselCalibrationChart() override { illegalEvent(); }
    void failedToPrintKselCalibrationChart() override { illegalEvent(); }
    void scanningKselCalibrationChart() override { illegalEvent(); }
    void failedToScanKselCalibrationChart() override { illegalEvent(); }
    void automaticKselRegistrationStarted() override { illegalEvent(); }
    void failedToStartAutomaticKselRegistration() override { illegalEvent(); }
    void automaticKselCalibrationStarted() override { illegalEvent(); }
    void failedToStartAutomaticKselCalibration() override { illegalEvent(); }

private:
    struct InnerData {
        xtmi::KselSlot slot;
        /// The answers do not name their slot, so only one inquiry is under way at a time.
        bool inquiring = false;
        std::deque<std::int32_t> waitingSlots;
    };

    // The connector's callbacks.
    void kselMediumCreated();
    void failedToCreateKselMedium();
    void kselMediumInUse();
    void failedToUseKselMedium();
    void kselMediumUnused();
    void failedToUnuseKselMedium();
    void kselMediumInquired(const SlotMedium& medium);
    void failedToInquireKselSlotInfoOrMedium();

    void startNextInquiry();
    void endInquiry(bool succeeded);
    void abandonInquiries();

    ao::Inner<InnerData> inner_{activeObject()};
};

}  // namespace vek::dvcprx::xtms_halvo
