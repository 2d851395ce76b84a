/*
 * Builds the transition tables that settings servers share: following the two engine connections,
 * registering with the engine and state servers, telling the client about each slot, and
 * recovering when an answer is lost. Four regions run side by side, with the operation region
 * inside the registration region's `connected`. The connection region raises a flag and waits in a
 * pending state until the registration region has lowered it. `settingsSteps` joins the steps that
 * the machine takes by itself, while the functions that return `Transitions` say how a call from
 * outside moves it.
 */
#include "calibration/common/settingsmachine.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

namespace {

// clang-format off
VEK_REGION(Connection, "connection_state",
    init,
    disconnected,
    accessor_connected,
    vorn_connected,
    connected_pending,
    connected,
    accessor_disconnected_pending,
    vorn_disconnected_pending)

VEK_REGION(Renewal, "renewal_state",
    at_rest,
    leaving_state_server,
    state_server_left,
    joining_state_server)
// clang-format on

// The connection and the registration region share the names `init` and `connected`, so each function says
// which of the two it means.
using enum Renewal;

// Prefixes of the trigger names. `settingsSteps` recognises calls to the state server by comparing
// such a prefix.
constexpr std::string_view mfpServer = "mfpi::mfp_server::";
constexpr std::string_view engineServer = "mfpi::engine_server::";

}  // namespace

// For a machine whose silent steps all go by one event. The six entries are positional and stand
// for the six fields that `named` fills.
SettingsMachine::SilentEvents SettingsMachine::SilentEvents::allAs(const Trigger& event) {
    return {event, event, event, event, event, event};
}

SettingsMachine::SilentEvents SettingsMachine::SilentEvents::named() {
    return {
        .initialiseConnection = silent("::::initialise_connection"),
        .connectedProcessed = silent("::::engine_connected_processed"),
        .disconnectedProcessed = silent("::::engine_disconnected_processed"),
        .initialiseRegistration = silent("::::initialise_registration"),
        .connectedPending = silent("::::engine_connected_pending"),
        .disconnectedPending = silent("::::engine_disconnected_pending"),
    };
}

// `registeringClient` gives `registering_settings_client` a name of this machine's own.
// `operation` is the state in which the operation region starts, and its region is kept to tell
// that region's states from the others.
SettingsMachine::SettingsMachine(std::shared_ptr<ao::IActiveObject> activeObject,
                                 std::string_view registeringClient, State operation,
                                 const SlotStates& slotStates)
    : StateMachine(std::move(activeObject),
                   {{Connection::init},
                    {SettingsRegistration::init, std::nullopt,
                     StateName{SettingsRegistration::registering_settings_client, registeringClient}},
                    {operation, /*within=*/SettingsRegistration::connected},
                    {at_rest}}),
      operationRegion_(operation.region),
      slotStates_(slotStates) {}

Steps SettingsMachine::settingsSteps(const Chain& chain, Steps own) {
    const SilentEvents& events = chain.events;
    Steps steps =
        connectionSteps(events.initialiseConnection, events.connectedProcessed, events.disconnectedProcessed);
    const Steps registration = registrationSteps(chain);
    steps.insert(steps.end(), registration.begin(), registration.end());
    const Steps firstInquiry = firstInquirySteps(chain);
    steps.insert(steps.end(), firstInquiry.begin(), firstInquiry.end());
    steps.insert(steps.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));

    // Where the operation region waits for the state server.
    for (const Step& step : steps) {
        // A step that calls the state server and leads into the operation region leaves the
        // machine waiting there for an answer. The region check keeps out
        // `registering_to_state_server` and the renewal states, where no inquiry is open. The
        // steps in `own` were appended beforehand, so their inquiries count too.
        const std::optional<State>& target = step.transition.target.state;
        if (step.trigger.name.prefix == chain.stateServer && target && target->region == operationRegion_) {
            awaitingAnswer_.push_back(*target);
        }
    }
    return steps;
}

// clang-format off
void SettingsMachine::connectedToAccessor() {
    using enum Connection;
    // The accessor and VORN may connect in either order, and the second raises the flag. With the
    // accessor first, the way is `disconnected`, `accessor_connected`, then with VORN
    // `connected_pending`, and `connected` once the flag is lowered.
    implemented(engineClient, {
        {in(disconnected), to(accessor_connected)},
        stayIn(accessor_connected),
        {in(vorn_connected), {raiseConnectedFlag()}, to(connected_pending)},
        stayIn(connected),
    });
}

void SettingsMachine::disconnectedFromAccessor() {
    using enum Connection;
    // A loss from `connected` goes through a pending state that remembers which link is left. Here
    // that is VORN, so the next state is `vorn_connected`.
    implemented(engineClient, {
        stayIn(disconnected),
        {in(accessor_connected), to(disconnected)},
        stayIn(vorn_connected),
        {in(connected), {raiseDisconnectedFlag()}, to(accessor_disconnected_pending)},
    });
}

void SettingsMachine::connectedToVorn() {
    using enum Connection;
    implemented(engineClient, {
        {in(disconnected), to(vorn_connected)},
        stayIn(vorn_connected),
        {in(accessor_connected), {raiseConnectedFlag()}, to(connected_pending)},
        stayIn(connected),
    });
}

void SettingsMachine::disconnectedFromVorn() {
    using enum Connection;
    // The loss of VORN is noted even if the accessor went first, since an inquiry given up at that
    // earlier moment may still be unanswered.
    implemented(engineClient, {
        stayIn(disconnected),
        stayIn(accessor_connected),
        {in(vorn_connected), {noteVornLoss()}, to(disconnected)},
        {in(connected), {raiseDisconnectedFlag(), noteVornLoss()}, to(vorn_disconnected_pending)},
    });
}

Steps SettingsMachine::connectionSteps(const Trigger& initialise, const Trigger& connectedProcessed,
                                       const Trigger& disconnectedProcessed) {
    using enum Connection;
    // Each flag is a handshake with the registration region, which lowers it when it takes note.
    // Without a registered settings client the connected flag stays up, so a connection made
    // earlier is still found on reaching `registered_and_never_connected`.
    const Condition connectionNoted = [this] { return !connectedFlag_; };
    const Condition lossNoted = [this] { return !disconnectedFlag_; };
    const Effects lowerFlags = {assign("this.connected_flag    := false", connectedFlag_, false),
                                lowerDisconnectedFlag()};

    return {
        {in(init),                                     initialise, lowerFlags, to(disconnected)},
        {in(connected_pending, connectionNoted),       connectedProcessed,     to(connected)},
        {in(vorn_disconnected_pending, lossNoted),     disconnectedProcessed,  to(accessor_connected)},
        {in(accessor_disconnected_pending, lossNoted), disconnectedProcessed,  to(vorn_connected)},
    };
}

// Registration goes from the factory to the engine server and on to the state server, each stage
// waiting for the one before. Unregistration goes back in the opposite order and ends in
// `unregistered`, from which a new registration can start.
Steps SettingsMachine::registrationSteps(const Chain& chain) {
    using enum SettingsRegistration;
    // Applied at every connection, so after a loss the inquiries start over with the first slot.
    // The number of slots is told on the first connection of a registration;
    // `registered_and_disconnected` leads straight to the inquiries.
    const Effects noteConnection = {lowerConnectedFlag(), chain.slots.selectFirst};
    const Effects noteLoss = {lowerDisconnectedFlag(), abandonRequest()};
    const SlotStates& slot = slotStates_;

    return {
        {in(init), chain.events.initialiseRegistration, {chain.slots.count}, to(unregistered)},

        // Registration
        connectMfpServer(registering_settings_client, creating_mfp_server, mfp_server_created),
        newEngineServer(mfp_server_created, creating_engine_server, engine_server_created),
        {in(engine_server_created),       registerEngineClient(),    to(registering_to_engine_server)},
        {in(registered_to_engine_server), chain.registerStateClient, to(registering_to_state_server)},
        {in(registered_to_state_server),  chain.tellRegistered,      to(registered_and_never_connected)},

        // Unregistration
        {in(unregistering, notRenewing()), chain.unregisterStateClient,
            to(unregistering_from_state_server)},
        {in(unregistered_from_state_server), unregisterEngineClient(),
            to(unregistering_from_engine_server)},
        {in(unregistered_from_engine_server), chain.askForRelease, {chain.releasePerformedClient},
            to(released_by_performed_client)},
        {in(released_by_performed_client), chain.tellUnregistered, chain.releaseSettingsClient,
            to(unregistered)},

        // The engine comes and goes
        {in(registered_and_never_connected, connectedFlag()), chain.events.connectedPending, noteConnection,
            to(slot.readyToSendNumberOfSlots)},
        {in(registered_and_disconnected, connectedFlag()), chain.events.connectedPending, noteConnection,
            to(slot.readyForInitialInquiries)},
        {in(connected, disconnectedFlag()), chain.events.disconnectedPending, noteLoss,
            to(registered_and_disconnected)},

        // An answer that VORN has lost
        leaveStateServer(slot.readyForInitialInquiries, chain.unregisterStateClient),
        joinStateServer(chain.registerStateClient),
    };
}

// A machine's own steps take it on from `ready_for_initial_inquiries` when all slots are told.
Steps SettingsMachine::firstInquirySteps(const Chain& chain) {
    // With two slots the order is: tell the number, inquire, tell the slot, inquire, tell the
    // slot. `selectNext` runs before each return to `ready_for_initial_inquiries`, where
    // `moreToInquire` then ends the round.
    const SlotStates& slot = slotStates_;
    return {
        {in(slot.readyToSendNumberOfSlots), chain.tellNumberOfSlots,
            to(slot.readyForInitialInquiries)},
        {in(slot.readyForInitialInquiries, freeToAsk(chain.slots.moreToInquire)), chain.inquireSlot,
            {forgetVornLoss()}, to(slot.initiallyTryingSlotInquiry)},
        {in(slot.initiallySlotInquiryTried), chain.tellSlot, {chain.slots.selectNext},
            to(slot.readyForInitialInquiries)},
    };
}

// What the registration region's implemented methods do.

Transitions SettingsMachine::performedClientJoins(Effect keepPerformedClient) {
    using enum SettingsRegistration;
    return {
        {in(unregistered), {std::move(keepPerformedClient)}, to(performed_client_registered)},
    };
}

// There is no row for `unregistered`, so a settings client cannot overtake the performed client.
Transitions SettingsMachine::settingsClientJoins(Condition clientIsSet, Effects keepSettingsClient) {
    using enum SettingsRegistration;
    return {
        {in(performed_client_registered, std::move(clientIsSet)), std::move(keepSettingsClient),
            to(registering_settings_client)},
    };
}

// No row starts within `connected`: the client leaves before the first connection or after a loss,
// not in the middle of an operation.
Transitions SettingsMachine::settingsClientLeaves() {
    using enum SettingsRegistration;
    return {
        {in(registered_and_never_connected), to(unregistering)},
        {in(registered_and_disconnected),    to(unregistering)},
    };
}

// One confirmation serves both a first registration and a renewal. Which region is waiting for it
// decides the row.
Transitions SettingsMachine::stateClientRegistered() {
    using enum SettingsRegistration;
    return {
        {in(registering_to_state_server), to(registered_to_state_server)},
        stateServerJoined(),
    };
}

// In a final departure the state server is released, while in a renewal `stateServerLeft` puts a
// new one in its place. Both forget the overdue answer, as it belonged to the server that was
// left.
Transitions SettingsMachine::stateClientUnregistered() {
    using enum SettingsRegistration;
    return {
        {in(unregistering_from_state_server), {releaseStateServer(), forgetRequest()},
            to(unregistered_from_state_server)},
        stateServerLeft(),
    };
}

// `own` holds the rows for answers that are awaited. The two added here take a late one, before or
// after the reconnection, and drop it, which lets the machine ask again.
Transitions SettingsMachine::stateServerAnswered(Transitions own) {
    using enum SettingsRegistration;
    own.push_back(dropAnswerIn(registered_and_disconnected));
    own.push_back(dropAnswerIn(slotStates_.readyForInitialInquiries));
    return own;
}

// The first round and later inquiries wait in different states, so each can treat the same answer
// with effects of its own.
Transitions SettingsMachine::slotInquiryAnswered(Effects initially, Effects later) {
    const SlotStates& slot = slotStates_;
    return stateServerAnswered({
        {in(slot.initiallyTryingSlotInquiry), std::move(initially), to(slot.initiallySlotInquiryTried)},
        {in(slot.tryingSlotInquiry),          std::move(later),     to(slot.slotInquiryTried)},
    });
}

void SettingsMachine::engineClientRegistered() {
    using enum SettingsRegistration;
    implemented(engineClient, {
        {in(registering_to_engine_server), {newStateServer()}, to(registered_to_engine_server)},
    });
}

void SettingsMachine::engineClientUnregistered() {
    using enum SettingsRegistration;
    implemented(engineClient, {
        {in(unregistering_from_engine_server), {releaseEngineServer()}, to(unregistered_from_engine_server)},
    });
}
// clang-format on

Condition SettingsMachine::connectedFlag() const {
    // Reads the flag when the condition is checked, not when the table is built.
    return [this] { return connectedFlag_; };
}

Condition SettingsMachine::disconnectedFlag() const {
    return [this] { return disconnectedFlag_; };
}

Effect SettingsMachine::raiseConnectedFlag() {
    return assign("this.connected_flag := true", connectedFlag_, true);
}

Effect SettingsMachine::lowerConnectedFlag() {
    return assign("this.connected_flag := false", connectedFlag_, false);
}

Effect SettingsMachine::raiseDisconnectedFlag() {
    return assign("this.disconnected_flag := true", disconnectedFlag_, true);
}

Effect SettingsMachine::lowerDisconnectedFlag() {
    return assign("this.disconnected_flag := false", disconnectedFlag_, false);
}

// One step with two transitions: the call leads from `source` to `waiting`, and its reply stores
// the returned value and leads on to `target`.
Step SettingsMachine::connectMfpServer(State source, State waiting, State target) {
    const auto call = used(mfpServer, "connect", &mfpi::IMfpServer::Connect);
    const Effect keep = assign("this.mfp_server := return_value", mfpServer_, call.returnValue());
    return {in(source), call, to(waiting), reply({keep}, to(target))};
}

Step SettingsMachine::newEngineServer(State source, State waiting, State target) {
    const auto call = used(mfpServer, "new_engine_server", [this] { return mfpServer_->newEngineServer(); });
    // The factory is needed for this one call; a later registration connects to it anew.
    const Effect releaseFactory = assign("this.mfp_server := nil", mfpServer_, nullptr);
    const Effect keep = assign("this.engine_server := return_value", engineServer_, call.returnValue());
    return {in(source), call, {releaseFactory}, to(waiting), reply({keep}, to(target))};
}

Trigger SettingsMachine::registerEngineClient() {
    return used(engineServer, "register_engine_client",
                [this] { engineServer_->registerEngineClient(shared(this)); });
}

Trigger SettingsMachine::unregisterEngineClient() {
    return used(engineServer, "unregister_engine_client",
                [this] { engineServer_->unregisterEngineClient(); });
}

Effect SettingsMachine::releaseEngineServer() {
    return assign("this.engine_server := nil", engineServer_, nullptr);
}

Effect SettingsMachine::abandonRequest() {
    // The earlier value must survive. If the connection is lost, returns and is lost again before
    // the late answer, the machine is no longer in a waiting state, yet the answer is still due.
    // The list is read when the effect runs, by which time `settingsSteps` has filled it.
    return assign("this.answer_overdue := this.answer_overdue or waiting", answerOverdue_, [this] {
        return answerOverdue_ || std::any_of(awaitingAnswer_.begin(), awaitingAnswer_.end(),
                                             [this](State state) { return isIn(state); });
    });
}

// An inquiry waits for an overdue answer, which could otherwise be taken for its own, and for the
// end of a renewal, before which the new state server has not confirmed the registration.
Condition SettingsMachine::freeToAsk(Condition condition) const {
    return
        [this, condition = std::move(condition)] { return condition() && !answerOverdue_ && isIn(at_rest); };
}

Effect SettingsMachine::forgetRequest() {
    return assign("this.answer_overdue := false", answerOverdue_, false);
}

Transition SettingsMachine::dropAnswerIn(State state) {
    return {in(state), {forgetRequest()}, to(state)};
}

// After a loss of the accessor alone the late answer is simply awaited. If VORN was lost too,
// changing to a new state server ends the wait. The source lies in the operation region and the
// target in the renewal region, so the operation stays where it is meanwhile.
Step SettingsMachine::leaveStateServer(State source, const Trigger& unregisterStateClient) {
    const Condition answerMayNeverCome = [this] { return answerOverdue_ && vornLost_ && isIn(at_rest); };
    return {in(source, answerMayNeverCome), unregisterStateClient, to(leaving_state_server)};
}

// Forgetting the request does not yet permit an inquiry: that also takes `at_rest`, which comes
// with the confirmed registration.
Transition SettingsMachine::stateServerLeft() {
    return {in(leaving_state_server), {newStateServer(), forgetRequest()}, to(state_server_left)};
}

Step SettingsMachine::joinStateServer(const Trigger& registerStateClient) {
    return {in(state_server_left), registerStateClient, to(joining_state_server)};
}

Transition SettingsMachine::stateServerJoined() {
    return {in(joining_state_server), to(at_rest)};
}

// Makes a departing client wait for the renewal to finish, so that the state client is not
// unregistered while it is between two servers.
Condition SettingsMachine::notRenewing() const {
    return [this] { return isIn(at_rest); };
}

Effect SettingsMachine::noteVornLoss() {
    return assign("this.vorn_lost := true", vornLost_, true);
}

// Applied with each inquiry of the first round, so that a VORN loss from before the question does
// not count against its answer.
Effect SettingsMachine::forgetVornLoss() {
    return assign("this.vorn_lost := false", vornLost_, false);
}

}  // namespace vek::dvcprx::xtms_halvo
