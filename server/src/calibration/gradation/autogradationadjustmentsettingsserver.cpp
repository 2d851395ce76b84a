#include "calibration/gradation/autogradationadjustmentsettingsserver.h"

#include <utility>

#include "calibration/gradation/autogradationadjustmentstateserver.h"

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

// The tables are laid out by hand, to be read against the machine's drawing.
// clang-format off
namespace {

VEK_REGION(Operation, "operation_state",
    undefined,
    ready_to_send_number_of_slots,
    ready_for_initial_inquiries,
    initially_trying_slot_inquiry,
    initially_slot_inquiry_tried,
    idle,
    aga_registration_performed,
    trying_slot_inquiry,
    slot_inquiry_tried)

using enum SettingsRegistration;
using enum Operation;

constexpr std::string_view settingsServer = "xtmi::auto_gradation_adjustment_settings_server::";
constexpr std::string_view settingsClient = "xtmi::auto_gradation_adjustment_settings_client::";
constexpr std::string_view stateServer = "xtmi::auto_gradation_adjustment_state_server::";
constexpr std::string_view performedServer =
    "auto_gradation_adjustment_settings_serveri::auto_gradation_adjustment_performed_server::";
constexpr std::string_view performedClient =
    "auto_gradation_adjustment_settings_serveri::auto_gradation_adjustment_performed_client::";

}  // namespace

std::shared_ptr<AutoGradationAdjustmentSettingsServer> AutoGradationAdjustmentSettingsServer::create() {
    return start<AutoGradationAdjustmentSettingsServer>();
}

AutoGradationAdjustmentSettingsServer::AutoGradationAdjustmentSettingsServer(
    std::shared_ptr<ao::IActiveObject> activeObject)
    : SettingsMachine(std::move(activeObject), "registering_aga_settings_client", undefined,
                      SlotStates::of<Operation>()) {}

// What the settings client asks.

void AutoGradationAdjustmentSettingsServer::registerAutoGradationAdjustmentSettingsClient(
    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsClient> client, const std::string& /*name*/) {
    implemented(settingsServer, settingsClientJoins(isSet(client), {
        assign("this.settings_client := client", settingsClient_, client),
    }));
}

void AutoGradationAdjustmentSettingsServer::unregisterAutoGradationAdjustmentSettingsClient() {
    implemented(settingsServer, settingsClientLeaves());
}

// What the state server answers.

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentStateClientRegistered() {
    implemented(stateClient, stateClientRegistered());
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentStateClientUnregistered() {
    implemented(stateClient, stateClientUnregistered());
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentSlotInquired(
    const xtmi::AutoGradationAdjustmentSlot& slot) {
    implemented(stateClient, slotInquiryAnswered({slots_.record(slot)}, {slots_.record(slot)}));
}

void AutoGradationAdjustmentSettingsServer::failedToInquireAutoGradationAdjustmentSlot() {
    implemented(stateClient, slotInquiryAnswered(slots_.numberAndClear(), slots_.clear()));
}

// What calibration control reports.

void AutoGradationAdjustmentSettingsServer::registerAutoGradationAdjustmentPerformedClient(
    std::shared_ptr<gradation_serveri::IAutoGradationAdjustmentPerformedClient> client) {
    implemented(performedServer, performedClientJoins(
        assign("this.performed_client := client", performedClient_, std::move(client))));
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentRegistrationPerformed(
    std::int32_t slotIndex) {
    implemented(performedServer, {
        {in(idle), {slots_.select(slotIndex)}, to(aga_registration_performed)},
        stayIn(registered_and_disconnected),
    });
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentCalibrationPerformed() {
    implemented(performedServer, {
        stayIn(registered_and_disconnected),
    });
}

// What the machine does of its own accord.

Steps AutoGradationAdjustmentSettingsServer::steps() {
    const Trigger initialUpdatesSent = silent("::::initial_updates_sent");

    const auto inquireSlot = used(stateServer, "inquire_auto_gradation_adjustment_slot",
        [this] { stateServer_->inquireAutoGradationAdjustmentSlot(slots_.index()); });

    const auto tellCount = used(settingsClient, "auto_gradation_adjustment_number_of_slots_update",
        [this] { settingsClient_->autoGradationAdjustmentNumberOfSlotsUpdate(slots_.count()); });
    const auto tellSlot = used(settingsClient, "auto_gradation_adjustment_slot_update",
        [this] { settingsClient_->autoGradationAdjustmentSlotUpdate(slots_.current()); });

    return settingsSteps({
        .events = SilentEvents::named(),
        .slots = Slots::of(slots_),
        .registerStateClient = used(stateServer, "register_auto_gradation_adjustment_state_client",
            [this] {
                stateServer_->registerAutoGradationAdjustmentStateClient(
                    shared(this), "auto_gradation_adjustment_settings_server");
            }),
        .tellRegistered = used(settingsClient, "auto_gradation_adjustment_settings_client_registered",
            [this] { settingsClient_->autoGradationAdjustmentSettingsClientRegistered(); }),
        .unregisterStateClient = used(stateServer, "unregister_auto_gradation_adjustment_state_client",
            [this] { stateServer_->unregisterAutoGradationAdjustmentStateClient(); }),
        .askForRelease = used(performedClient, "release_auto_gradation_adjustment_performed_server",
            [this] { performedClient_->releaseAutoGradationAdjustmentPerformedServer(); }),
        .releasePerformedClient = assign("this.performed_client := nil", performedClient_, nullptr),
        .tellUnregistered = used(settingsClient,
            "auto_gradation_adjustment_settings_client_unregistered",
            [this] { settingsClient_->autoGradationAdjustmentSettingsClientUnregistered(); }),
        .releaseSettingsClient = {assign("this.settings_client := nil", settingsClient_, nullptr)},
        .tellNumberOfSlots = tellCount,
        .inquireSlot = inquireSlot,
        .tellSlot = tellSlot,
        .stateServer = stateServer,
    }, {
        // When all slots are told after a connection
        {in(ready_for_initial_inquiries, slots_.allInquired()), initialUpdatesSent,
            to(idle)},

        // A performed registration
        {in(aga_registration_performed), inquireSlot, to(trying_slot_inquiry)},
        {in(slot_inquiry_tried),         tellSlot,    to(idle)},
    });
}
// clang-format on

Effect AutoGradationAdjustmentSettingsServer::newStateServer() {
    return assignNew("this.state_server := new", stateServer_, &AutoGradationAdjustmentStateServer::create);
}

Effect AutoGradationAdjustmentSettingsServer::releaseStateServer() {
    return assign("this.state_server := nil", stateServer_, nullptr);
}

}  // namespace vek::dvcprx::xtms_halvo
