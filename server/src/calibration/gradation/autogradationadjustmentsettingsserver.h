#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calibration/common/settingsmachine.h"
#include "calibration/common/slottable.h"
#include "calibration/gradation/iautogradationadjustmentperformed.h"
#include "vek/xtmi/gradationsettings.h"
#include "vek/xtmi/gradationstate.h"

namespace vek::dvcprx::xtms_halvo {

/// Tells one client of the slots of auto gradation adjustment. Asks the engine through an
/// `AutoGradationAdjustmentStateServer` of its own, and stores nothing.
class AutoGradationAdjustmentSettingsServer final
    : public xtmi::IAutoGradationAdjustmentSettingsServer,
      public xtmi::IAutoGradationAdjustmentStateClient,
      public gradation_serveri::IAutoGradationAdjustmentPerformedServer,
      public SettingsMachine {
public:
    static std::shared_ptr<AutoGradationAdjustmentSettingsServer> create();
    explicit AutoGradationAdjustmentSettingsServer(std::shared_ptr<ao::IActiveObject> activeObject);

    void registerAutoGradationAdjustmentSettingsClient(
        std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsClient> client,
        const std::string& name) override;
    void unregisterAutoGradationAdjustmentSettingsClient() override;

    void autoGradationAdjustmentStateClientRegistered() override;
    void autoGradationAdjustmentStateClientUnregistered() override;
    void autoGradationAdjustmentMediumCreated() override { neverExpected(stateClient); }
    void failedToCreateAutoGradationAdjustmentMedium() override { neverExpected(stateClient); }
    void autoGradationAdjustmentMediumInUse() override { neverExpected(stateClient); }
    void failedToUseAutoGradationAdjustmentMedium() override { neverExpected(stateClient); }
    void autoGradationAdjustmentMediumUnused() override { neverExpected(stateClient); }
    void failedToUnuseAutoGradationAdjustmentMedium() override { neverExpected(stateClient); }
    void autoGradationAdjustmentSlotInquired(const xtmi::AutoGradationAdjustmentSlot& slot) override;
    void failedToInquireAutoGradationAdjustmentSlot() override;
    void autoGradationAdjustmentMethodEnabledInquired(bool /*enabled*/) override {
        neverExpected(stateClient);
    }
    void failedToInquireAutoGradationAdjustmentMethodEnabled() override { neverExpected(stateClient); }

    void registerAutoGradationAdjustmentPerformedClient(
        std::shared_ptr<gradation_serveri::IAutoGradationAdjustmentPerformedClient> client) override;
    void autoGradationAdjustmentRegistrationPerformed(std::int32_t slotIndex) override;
    void autoGradationAdjustmentCalibrationPerformed() override;

private:
    static constexpr std::string_view stateClient = "xtmi::auto_gradation_adjustment_state_client::";

    machine::Steps steps() override;
    machine::Effect newStateServer() override;
    machine::Effect releaseStateServer() override;

    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsClient> settingsClient_;
    std::shared_ptr<gradation_serveri::IAutoGradationAdjustmentPerformedClient> performedClient_;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer> stateServer_;
    SlotTable<xtmi::AutoGradationAdjustmentSlot> slots_;
};

}  // namespace vek::dvcprx::xtms_halvo
