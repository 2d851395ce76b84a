#include "calibration/common/settingsmachine.h"

#include <algorithm>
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

using enum Connection;
using enum Renewal;

constexpr std::string_view mfpServer = "mfpi::mfp_server::";
constexpr std::string_view engineServer = "mfpi::engine_server::";

}  // namespace

SettingsMachine::SettingsMachine(std::shared_ptr<ao::IActiveObject> activeObject, StateVariable registration,
                                 StateVariable operation)
    : StateMachine(std::move(activeObject), {{init}, registration, operation, {at_rest}}) {}

// clang-format off
void SettingsMachine::connectedToAccessor() {
    implemented(engineClient, {
        {in(disconnected), to(accessor_connected)},
        stayIn(accessor_connected),
        {in(vorn_connected), {raiseConnectedFlag()}, to(connected_pending)},
        stayIn(connected),
    });
}

void SettingsMachine::disconnectedFromAccessor() {
    implemented(engineClient, {
        stayIn(disconnected),
        {in(accessor_connected), to(disconnected)},
        stayIn(vorn_connected),
        {in(connected), {raiseDisconnectedFlag()}, to(accessor_disconnected_pending)},
    });
}

void SettingsMachine::connectedToVorn() {
    implemented(engineClient, {
        {in(disconnected), to(vorn_connected)},
        stayIn(vorn_connected),
        {in(accessor_connected), {raiseConnectedFlag()}, to(connected_pending)},
        stayIn(connected),
    });
}

void SettingsMachine::disconnectedFromVorn() {
    implemented(engineClient, {
        stayIn(disconnected),
        stayIn(accessor_connected),
        {in(vorn_connected), {noteVornLoss()}, to(disconnected)},
        {in(connected), {raiseDisconnectedFlag(), noteVornLoss()}, to(vorn_disconnected_pending)},
    });
}

Steps SettingsMachine::afterConnectionSteps(const Trigger& initialise, const Trigger& connectedProcessed,
                                            const Trigger& disconnectedProcessed, Steps others) {
    const Condition connectionNoted = [this] { return !connectedFlag_; };
    const Condition lossNoted = [this] { return !disconnectedFlag_; };
    const Effects lowerFlags = {assign("this.connected_flag    := false", connectedFlag_, false),
                                lowerDisconnectedFlag()};

    others.insert(others.begin(), {
        {in(init),                                     initialise, lowerFlags, to(disconnected)},
        {in(connected_pending, connectionNoted),       connectedProcessed,     to(connected)},
        {in(vorn_disconnected_pending, lossNoted),     disconnectedProcessed,  to(accessor_connected)},
        {in(accessor_disconnected_pending, lossNoted), disconnectedProcessed,  to(vorn_connected)},
    });
    return others;
}
// clang-format on

Condition SettingsMachine::connectedFlag() const {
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

Step SettingsMachine::connectMfpServer(State source, State waiting, State target) {
    const auto call = used(mfpServer, "connect", &mfpi::IMfpServer::Connect);
    const Effect keep = assign("this.mfp_server := return_value", mfpServer_, call.returnValue());
    return {in(source), call, to(waiting), reply({keep}, to(target))};
}

Step SettingsMachine::newEngineServer(State source, State waiting, State target) {
    const auto call = used(mfpServer, "new_engine_server", [this] { return mfpServer_->newEngineServer(); });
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

Effect SettingsMachine::abandonRequest(std::vector<State> waitingStates) {
    return assign("this.answer_overdue := this.answer_overdue or waiting", answerOverdue_,
                  [this, states = std::move(waitingStates)] {
                      return answerOverdue_ || std::any_of(states.begin(), states.end(),
                                                           [this](State state) { return isIn(state); });
                  });
}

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

Step SettingsMachine::leaveStateServer(State source, const Trigger& unregisterStateClient) {
    const Condition answerMayNeverCome = [this] { return answerOverdue_ && vornLost_ && isIn(at_rest); };
    return {in(source, answerMayNeverCome), unregisterStateClient, to(leaving_state_server)};
}

Transition SettingsMachine::stateServerLeft(Effect takeNewStateServer) {
    return {
        in(leaving_state_server), {std::move(takeNewStateServer), forgetRequest()}, to(state_server_left)};
}

Step SettingsMachine::joinStateServer(const Trigger& registerStateClient) {
    return {in(state_server_left), registerStateClient, to(joining_state_server)};
}

Transition SettingsMachine::stateServerJoined() {
    return {in(joining_state_server), to(at_rest)};
}

Condition SettingsMachine::notRenewing() const {
    return [this] { return isIn(at_rest); };
}

Effect SettingsMachine::noteVornLoss() {
    return assign("this.vorn_lost := true", vornLost_, true);
}

Effect SettingsMachine::forgetVornLoss() {
    return assign("this.vorn_lost := false", vornLost_, false);
}

}  // namespace vek::dvcprx::xtms_halvo
