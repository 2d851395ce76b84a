#include "calibration/ksel/kselsettingsserver.h"

#include <utility>

#include "calibration/ksel/kselsettingshelperserver.h"
#include "calibration/ksel/kselstateserver.h"

namespace vek::dvcprx::xtms_halvo {

using namespace machine;
using xtmi::KselCalibrationState;

// The tables are laid out by hand, to be read against the machine's drawing.
// clang-format off
namespace {

VEK_REGION(Operation, "operation_state",
    undefined,
    ready_to_send_number_of_slots,
    ready_for_initial_inquiries,
    reading_from_persist,
    initially_trying_slot_inquiry,
    initially_slot_inquiry_tried,
    ready_to_send_active_flag_to_engine,
    sending_active_flag_to_engine,
    ready_to_send_initial_calibration_state,
    idle,
    reset_requested,
    trying_turn_off_ksel,
    storing_off_to_persist,
    turn_off_ksel_tried,
    ksel_registration_performed,
    trying_slot_inquiry,
    slot_inquiry_tried,
    ksel_calibration_performed,
    trying_turn_on_ksel,
    ksel_turned_on,
    getting_current_date_time,
    storing_on_to_persist,
    turn_on_ksel_tried)

using enum SettingsRegistration;
using enum Operation;

constexpr std::string_view settingsServer = "xtmi::ksel_settings_server::";
constexpr std::string_view settingsClient = "xtmi::ksel_settings_client::";
constexpr std::string_view stateServer = "xtmi::ksel_state_server::";
constexpr std::string_view performedServer = "ksel_settings_serveri::ksel_performed_server::";
constexpr std::string_view performedClient = "ksel_settings_serveri::ksel_performed_client::";
constexpr std::string_view helper = "ksel_settings_serveri::ksel_settings_helper_server::";

}  // namespace

std::shared_ptr<KselSettingsServer> KselSettingsServer::create() {
    return start<KselSettingsServer>();
}

KselSettingsServer::KselSettingsServer(std::shared_ptr<ao::IActiveObject> activeObject)
    : SettingsMachine(std::move(activeObject), "registering_ksel_settings_client", undefined,
                      SlotStates::of<Operation>()) {}

// What the settings client asks.

void KselSettingsServer::registerKselSettingsClient(std::shared_ptr<xtmi::IKselSettingsClient> client) {
    implemented(settingsServer, settingsClientJoins(isSet(client), {
        assign("this.settings_client := client", settingsClient_, client),
        assignNew("this.helper          := new", helper_, &KselSettingsHelperServer::create),
    }));
}

void KselSettingsServer::unregisterKselSettingsClient() {
    implemented(settingsServer, settingsClientLeaves());
}

void KselSettingsServer::resetKselCalibration() {
    implemented(settingsServer, {
        {in(idle),                        to(reset_requested)},
        {in(registered_and_disconnected), to(resetting_while_disconnected)},
    });
}

// What the state server answers.

void KselSettingsServer::kselStateClientRegistered() {
    implemented(stateClient, stateClientRegistered());
}

void KselSettingsServer::kselStateClientUnregistered() {
    implemented(stateClient, stateClientUnregistered());
}

void KselSettingsServer::kselTurnedOff() {
    const Effect deactivate = assign("this.calibration_state.active := false", calibrationState_,
        &KselCalibrationState::getActive, &KselCalibrationState::setActive, false);

    implemented(stateClient, stateServerAnswered({
        {in(sending_active_flag_to_engine),      to(ready_to_send_initial_calibration_state)},
        {in(trying_turn_off_ksel), {deactivate}, to(storing_off_to_persist)},
    }));
}

void KselSettingsServer::failedToTurnOffKsel() {
    implemented(stateClient, stateServerAnswered({
        {in(sending_active_flag_to_engine), to(ready_to_send_initial_calibration_state)},
        {in(trying_turn_off_ksel),          to(turn_off_ksel_tried)},
    }));
}

void KselSettingsServer::kselTurnedOn() {
    const Effect activate = assign("this.calibration_state.active := true", calibrationState_,
        &KselCalibrationState::getActive, &KselCalibrationState::setActive, true);
    const Effect noteSlot = assign("this.calibration_state.last_calibration_slot := this.slot_index",
        calibrationState_, &KselCalibrationState::getLastCalibrationSlot,
        &KselCalibrationState::setLastCalibrationSlot, [this] { return slots_.index(); });

    implemented(stateClient, stateServerAnswered({
        {in(sending_active_flag_to_engine),             to(ready_to_send_initial_calibration_state)},
        {in(trying_turn_on_ksel), {activate, noteSlot}, to(ksel_turned_on)},
    }));
}

void KselSettingsServer::failedToTurnOnKsel() {
    implemented(stateClient, stateServerAnswered({
        {in(sending_active_flag_to_engine), to(ready_to_send_initial_calibration_state)},
        {in(trying_turn_on_ksel),           to(turn_on_ksel_tried)},
    }));
}

void KselSettingsServer::kselSlotInquired(const xtmi::KselSlot& slot) {
    implemented(stateClient, slotInquiryAnswered({slots_.record(slot)}, {slots_.record(slot)}));
}

void KselSettingsServer::failedToInquireKselSlot() {
    implemented(stateClient, slotInquiryAnswered(slots_.numberAndClear(), slots_.clear()));
}

// What calibration control reports.

void KselSettingsServer::registerKselPerformedClient(
    std::shared_ptr<ksel_settings_serveri::IKselPerformedClient> client) {
    implemented(performedServer, performedClientJoins(
        assign("this.performed_client := client", performedClient_, std::move(client))));
}

void KselSettingsServer::kselRegistrationPerformed(std::int32_t slotIndex) {
    implemented(performedServer, {
        {in(idle), {slots_.select(slotIndex)}, to(ksel_registration_performed)},
        stayIn(registered_and_disconnected),
    });
}

void KselSettingsServer::kselCalibrationPerformed(std::int32_t slotIndex) {
    implemented(performedServer, {
        {in(idle), {slots_.select(slotIndex)}, to(ksel_calibration_performed)},
        stayIn(registered_and_disconnected),
    });
}

// What the machine does of its own accord.

Steps KselSettingsServer::steps() {
    const Trigger silently = silent("::::silent");

    const auto inquireSlot = used(stateServer, "inquire_ksel_slot",
        [this] { stateServer_->inquireKselSlot(slots_.index()); });
    const auto turnOn = used(stateServer, "turn_on_ksel", [this] { stateServer_->turnOnKsel(); });
    const auto turnOff = used(stateServer, "turn_off_ksel", [this] { stateServer_->turnOffKsel(); });

    const auto tellCount = used(settingsClient, "ksel_number_of_slots_update",
        [this] { settingsClient_->kselNumberOfSlotsUpdate(slots_.count()); });
    const auto tellSlot = used(settingsClient, "ksel_slot_update",
        [this] { settingsClient_->kselSlotUpdate(slots_.current()); });
    const auto tellState = used(settingsClient, "ksel_calibration_state_update",
        [this] { settingsClient_->kselCalibrationStateUpdate(calibrationState_); });

    const auto retrieveState = used(helper, "retrieve_calibration_state_from_persist",
        [this] { return helper_->retrieveCalibrationStateFromPersist(); });
    const auto storeState = used(helper, "store_calibration_state_in_persist",
        [this] { helper_->storeCalibrationStateInPersist(calibrationState_); });
    const auto readClock = used(helper, "get_current_date_time",
        [this] { return helper_->getCurrentDateTime(); });

    const Condition active = [this] { return calibrationState_.getActive(); };
    const Condition inactive = std::not_fn(active);

    const Effect keepState = assign("this.calibration_state := return_value", calibrationState_,
        retrieveState.returnValue());
    const Effect keepDateTime = assign("this.calibration_state.last_calibration_date_time := return_value",
        calibrationState_, &KselCalibrationState::getLastCalibrationDateTime,
        &KselCalibrationState::setLastCalibrationDateTime, readClock.returnValue());

    return settingsSteps({
        .events = SilentEvents::allAs(silently),
        .slots = Slots::of(slots_),
        .registerStateClient = used(stateServer, "register_ksel_state_client",
            [this] { stateServer_->registerKselStateClient(shared(this), "ksel_settings_server"); }),
        .tellRegistered = used(settingsClient, "ksel_settings_client_registered",
            [this] { settingsClient_->kselSettingsClientRegistered(shared(this)); }),
        .unregisterStateClient = used(stateServer, "unregister_ksel_state_client",
            [this] { stateServer_->unregisterKselStateClient(); }),
        .askForRelease = used(performedClient, "release_ksel_performed_server",
            [this] { performedClient_->releaseKselPerformedServer(); }),
        .releasePerformedClient = assign("this.performed_client := nil", performedClient_, nullptr),
        .tellUnregistered = used(settingsClient, "ksel_settings_client_unregistered",
            [this] { settingsClient_->kselSettingsClientUnregistered(); }),
        .releaseSettingsClient = {assign("this.settings_client := nil", settingsClient_, nullptr),
                                  assign("this.helper          := nil", helper_, nullptr)},
        .tellNumberOfSlots = tellCount,
        .inquireSlot = inquireSlot,
        .tellSlot = tellSlot,
        .stateServer = stateServer,
    }, {
        // When all slots are told after a connection: the stored state
        {in(ready_for_initial_inquiries, slots_.allInquired()), retrieveState,
            to(reading_from_persist), reply({keepState}, to(ready_to_send_active_flag_to_engine))},
        {in(ready_to_send_active_flag_to_engine, active),   turnOn,    to(sending_active_flag_to_engine)},
        {in(ready_to_send_active_flag_to_engine, inactive), turnOff,   to(sending_active_flag_to_engine)},
        {in(ready_to_send_initial_calibration_state),       tellState, to(idle)},

        // A reset
        {in(reset_requested),        turnOff,    to(trying_turn_off_ksel)},
        {in(storing_off_to_persist), storeState, to(turn_off_ksel_tried)},
        {in(turn_off_ksel_tried),    tellState,  to(idle)},

        // A performed registration
        {in(ksel_registration_performed), inquireSlot, to(trying_slot_inquiry)},
        {in(slot_inquiry_tried),          tellSlot,    to(idle)},

        // A performed calibration
        {in(ksel_calibration_performed), turnOn,     to(trying_turn_on_ksel)},
        {in(ksel_turned_on),             readClock,  to(getting_current_date_time),
            reply({keepDateTime}, to(storing_on_to_persist))},
        {in(storing_on_to_persist),      storeState, to(turn_on_ksel_tried)},
        {in(turn_on_ksel_tried),         tellState,  to(idle)},

        // A reset without the engine
        {in(resetting_while_disconnected), tellState, to(registered_and_disconnected)},
    });
}
// clang-format on

Effect KselSettingsServer::newStateServer() {
    return assignNew("this.state_server := new", stateServer_, &KselStateServer::create);
}

Effect KselSettingsServer::releaseStateServer() {
    return assign("this.state_server := nil", stateServer_, nullptr);
}

}  // namespace vek::dvcprx::xtms_halvo
