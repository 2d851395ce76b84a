#include "calibration/gradation/autogradationadjustmentsettingsserver.h"

#include <utility>

#include "calibration/gradation/autogradationadjustmentstateserver.h"

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

// The tables are laid out by hand, to be read against the machine's drawing.
// clang-format off
namespace {

VEK_REGION(Registration, "registration_state",
    init,
    unregistered,
    performed_client_registered,
    registering_aga_settings_client,
    creating_mfp_server,
    mfp_server_created,
    creating_engine_server,
    engine_server_created,
    registering_to_engine_server,
    registered_to_engine_server,
    registering_to_state_server,
    registered_to_state_server,
    registered_and_never_connected,
    registered_and_disconnected,
    resetting_while_disconnected,  // No transition enters it.
    unregistering,
    unregistering_from_state_server,
    unregistered_from_state_server,
    unregistering_from_engine_server,
    unregistered_from_engine_server,
    released_by_performed_client,
    connected)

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

using enum Registration;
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
    : SettingsMachine(std::move(activeObject), {init}, {undefined, /*within=*/connected}) {}

// What the settings client asks.

void AutoGradationAdjustmentSettingsServer::registerAutoGradationAdjustmentSettingsClient(
    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsClient> client, const std::string& /*name*/) {
    implemented(settingsServer, {
        {in(performed_client_registered, isSet(client)),
            {assign("this.settings_client := client", settingsClient_, client)},
            to(registering_aga_settings_client)},
    });
}

void AutoGradationAdjustmentSettingsServer::unregisterAutoGradationAdjustmentSettingsClient() {
    implemented(settingsServer, {
        {in(registered_and_never_connected), to(unregistering)},
        {in(registered_and_disconnected),    to(unregistering)},
    });
}

// What the state server answers.

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentStateClientRegistered() {
    implemented(stateClient, {
        {in(registering_to_state_server), to(registered_to_state_server)},
        stateServerJoined(),
    });
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentStateClientUnregistered() {
    implemented(stateClient, {
        {in(unregistering_from_state_server),
            {assign("this.state_server := nil", stateServer_, nullptr), forgetRequest()},
            to(unregistered_from_state_server)},
        stateServerLeft(newStateServer()),
    });
}

void AutoGradationAdjustmentSettingsServer::autoGradationAdjustmentSlotInquired(
    const xtmi::AutoGradationAdjustmentSlot& slot) {
    implemented(stateClient, {
        {in(initially_trying_slot_inquiry), {slots_.record(slot)}, to(initially_slot_inquiry_tried)},
        {in(trying_slot_inquiry),           {slots_.record(slot)}, to(slot_inquiry_tried)},
        dropAnswerIn(registered_and_disconnected),
        dropAnswerIn(ready_for_initial_inquiries),
    });
}

void AutoGradationAdjustmentSettingsServer::failedToInquireAutoGradationAdjustmentSlot() {
    implemented(stateClient, {
        {in(initially_trying_slot_inquiry), slots_.numberAndClear(), to(initially_slot_inquiry_tried)},
        {in(trying_slot_inquiry),           slots_.clear(),          to(slot_inquiry_tried)},
        dropAnswerIn(registered_and_disconnected),
        dropAnswerIn(ready_for_initial_inquiries),
    });
}

// What calibration control reports.

void AutoGradationAdjustmentSettingsServer::registerAutoGradationAdjustmentPerformedClient(
    std::shared_ptr<gradation_serveri::IAutoGradationAdjustmentPerformedClient> client) {
    implemented(performedServer, {
        {in(unregistered),
            {assign("this.performed_client := client", performedClient_, std::move(client))},
            to(performed_client_registered)},
    });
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

// What the engine server answers.

void AutoGradationAdjustmentSettingsServer::engineClientRegistered() {
    implemented(engineClient, {
        {in(registering_to_engine_server), {newStateServer()}, to(registered_to_engine_server)},
    });
}

void AutoGradationAdjustmentSettingsServer::engineClientUnregistered() {
    implemented(engineClient, {
        {in(unregistering_from_engine_server), {releaseEngineServer()}, to(unregistered_from_engine_server)},
    });
}

// What the machine does of its own accord.

Steps AutoGradationAdjustmentSettingsServer::steps() {
    const Trigger initialiseConnection = silent("::::initialise_connection");
    const Trigger initialiseRegistration = silent("::::initialise_registration");
    const Trigger connectedPending = silent("::::engine_connected_pending");
    const Trigger connectedProcessed = silent("::::engine_connected_processed");
    const Trigger disconnectedPending = silent("::::engine_disconnected_pending");
    const Trigger disconnectedProcessed = silent("::::engine_disconnected_processed");
    const Trigger initialUpdatesSent = silent("::::initial_updates_sent");

    const auto registerStateClient = used(stateServer, "register_auto_gradation_adjustment_state_client",
        [this] {
            stateServer_->registerAutoGradationAdjustmentStateClient(
                shared(this), "auto_gradation_adjustment_settings_server");
        });
    const auto unregisterStateClient = used(stateServer, "unregister_auto_gradation_adjustment_state_client",
        [this] { stateServer_->unregisterAutoGradationAdjustmentStateClient(); });
    const auto inquireSlot = used(stateServer, "inquire_auto_gradation_adjustment_slot",
        [this] { stateServer_->inquireAutoGradationAdjustmentSlot(slots_.index()); });

    const auto tellRegistered = used(settingsClient, "auto_gradation_adjustment_settings_client_registered",
        [this] { settingsClient_->autoGradationAdjustmentSettingsClientRegistered(); });
    const auto tellUnregistered = used(settingsClient,
        "auto_gradation_adjustment_settings_client_unregistered",
        [this] { settingsClient_->autoGradationAdjustmentSettingsClientUnregistered(); });
    const auto tellCount = used(settingsClient, "auto_gradation_adjustment_number_of_slots_update",
        [this] { settingsClient_->autoGradationAdjustmentNumberOfSlotsUpdate(slots_.count()); });
    const auto tellSlot = used(settingsClient, "auto_gradation_adjustment_slot_update",
        [this] { settingsClient_->autoGradationAdjustmentSlotUpdate(slots_.current()); });

    const auto askForRelease = used(performedClient, "release_auto_gradation_adjustment_performed_server",
        [this] { performedClient_->releaseAutoGradationAdjustmentPerformedServer(); });

    const Effects noteConnection = {lowerConnectedFlag(), slots_.selectFirst()};
    const Effects noteLoss = {lowerDisconnectedFlag(),
        abandonRequest({initially_trying_slot_inquiry, trying_slot_inquiry})};

    return afterConnectionSteps(initialiseConnection, connectedProcessed, disconnectedProcessed, {
        {in(init), initialiseRegistration, {slots_.setCount()}, to(unregistered)},

        // Registration
        connectMfpServer(registering_aga_settings_client, creating_mfp_server, mfp_server_created),
        newEngineServer(mfp_server_created, creating_engine_server, engine_server_created),
        {in(engine_server_created),       registerEngineClient(), to(registering_to_engine_server)},
        {in(registered_to_engine_server), registerStateClient,    to(registering_to_state_server)},
        {in(registered_to_state_server),  tellRegistered,         to(registered_and_never_connected)},

        // Unregistration
        {in(unregistering, notRenewing()),   unregisterStateClient,    to(unregistering_from_state_server)},
        {in(unregistered_from_state_server), unregisterEngineClient(), to(unregistering_from_engine_server)},
        {in(unregistered_from_engine_server), askForRelease,
            {assign("this.performed_client := nil", performedClient_, nullptr)},
            to(released_by_performed_client)},
        {in(released_by_performed_client), tellUnregistered,
            {assign("this.settings_client := nil", settingsClient_, nullptr)},
            to(unregistered)},

        // The engine comes and goes
        {in(registered_and_never_connected, connectedFlag()), connectedPending, noteConnection,
            to(ready_to_send_number_of_slots)},
        {in(registered_and_disconnected, connectedFlag()), connectedPending, noteConnection,
            to(ready_for_initial_inquiries)},
        {in(connected, disconnectedFlag()), disconnectedPending, noteLoss,
            to(registered_and_disconnected)},

        // An answer that VORN has lost
        leaveStateServer(ready_for_initial_inquiries, unregisterStateClient),
        joinStateServer(registerStateClient),

        // After a connection: the slots
        {in(ready_to_send_number_of_slots), tellCount,
            to(ready_for_initial_inquiries)},
        {in(ready_for_initial_inquiries, freeToAsk(slots_.moreToInquire())), inquireSlot, {forgetVornLoss()},
            to(initially_trying_slot_inquiry)},
        {in(initially_slot_inquiry_tried), tellSlot, {slots_.selectNext()},
            to(ready_for_initial_inquiries)},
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

}  // namespace vek::dvcprx::xtms_halvo
