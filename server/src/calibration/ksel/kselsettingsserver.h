#pragma once

#include <cstdint>
#include <memory>

#include "calibration/common/settingsmachine.h"
#include "calibration/common/slottable.h"
#include "calibration/ksel/ikselperformed.h"
#include "calibration/ksel/ikselsettingshelperserver.h"
#include "vek/xtmi/kselsettings.h"
#include "vek/xtmi/kselstate.h"

namespace vek::dvcprx::xtms_halvo {

/// Tells one client of the KSEL slots and the calibration state, keeps that state in the persistent store,
/// and switches KSEL on the engine to match it. Asks the engine through a `KselStateServer` of its own.
class KselSettingsServer final : public xtmi::IKselSettingsServer,
                                 public xtmi::IKselStateClient,
                                 public ksel_settings_serveri::IKselPerformedServer,
                                 public SettingsMachine {
public:
    static std::shared_ptr<KselSettingsServer> create();
    explicit KselSettingsServer(std::shared_ptr<ao::IActiveObject> activeObject);

    void registerKselSettingsClient(std::shared_ptr<xtmi::IKselSettingsClient> client) override;
    void unregisterKselSettingsClient() override;
    void resetKselCalibration() override;

    void kselStateClientRegistered() override;
    void kselStateClientUnregistered() override;
    void kselTurnedOff() override;
    void failedToTurnOffKsel() override;
    void kselTurnedOn() override;
    void failedToTurnOnKsel() override;
    void kselMediumCreated() override { neverExpected(stateClient); }
    void failedToCreateKselMedium() override { neverExpected(stateClient); }
    void kselMediumInUse() override { neverExpected(stateClient); }
    void failedToUseKselMedium() override { neverExpected(stateClient); }
    void kselMediumUnused() override { neverExpected(stateClient); }
    void failedToUnuseKselMedium() override { neverExpected(stateClient); }
    void kselSlotInquired(const xtmi::KselSlot& slot) override;
    void failedToInquireKselSlot() override;

    void registerKselPerformedClient(
        std::shared_ptr<ksel_settings_serveri::IKselPerformedClient> client) override;
    void kselRegistrationPerformed(std::int32_t slotIndex) override;
    void kselCalibrationPerformed(std::int32_t slotIndex) override;

private:
    static constexpr std::string_view stateClient = "xtmi::ksel_state_client::";

    machine::Steps steps() override;
    machine::Effect newStateServer() override;
    machine::Effect releaseStateServer() override;

    std::shared_ptr<xtmi::IKselSettingsClient> settingsClient_;
    std::shared_ptr<ksel_settings_serveri::IKselPerformedClient> performedClient_;
    std::shared_ptr<xtmi::IKselStateServer> stateServer_;
    std::shared_ptr<ksel_settings_serveri::IKselSettingsHelperServer> helper_;
    SlotTable<xtmi::KselSlot> slots_;
    xtmi::KselCalibrationState calibrationState_;
};

}  // namespace vek::dvcprx::xtms_halvo
