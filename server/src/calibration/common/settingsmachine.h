#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/iengineserver.h"
#include "engine/imfpserver.h"
#include "skeleton/statemachine.h"

namespace vek::dvcprx::xtms_halvo {

/// What the KSEL and the gradation settings server have in common: an engine server of their own, and the
/// connection region, which follows that server's two channels.
///
/// Two flags hand a change of the connection over to the server's registration region. The connection region
/// raises a flag and waits in a pending state, where every channel event is illegal, until the registration
/// region has lowered it. A further region, renewal, is at rest unless the state server is being replaced.
class SettingsMachine : public mfpi::IEngineClient, public StateMachine {
public:
    void connectedToAccessor() final;
    void disconnectedFromAccessor() final;
    void connectedToVorn() final;
    void disconnectedFromVorn() final;

    void scannerInfo(bool /*present*/) final { ignored(engineClient); }
    void sensorInfo(bool /*present*/) final { ignored(engineClient); }
    void sensorOperational(bool /*operational*/) final { ignored(engineClient); }
    void procedureBusy() final { ignored(engineClient); }
    void procedureCompleted() final { ignored(engineClient); }
    void procedureFailed() final { ignored(engineClient); }
    void procedureSuspended(std::int32_t /*reason*/) final { ignored(engineClient); }
    void awaitingChartScan(std::int32_t /*chart*/) final { ignored(engineClient); }
    void awaitingChartPrint(std::int32_t /*chart*/) final { ignored(engineClient); }

    // Answers to requests that these servers never make.
    void scannerInfoInquired(bool /*present*/) final { neverExpected(engineClient); }
    void failedToInquireScannerInfo() final { neverExpected(engineClient); }
    void sensorInfoInquired(bool /*present*/) final { neverExpected(engineClient); }
    void failedToInquireSensorInfo() final { neverExpected(engineClient); }
    void sensorOperationalInquired(bool /*operational*/) final { neverExpected(engineClient); }
    void failedToInquireSensorOperational() final { neverExpected(engineClient); }
    void abortingProcedure() final { neverExpected(engineClient); }
    void failedToAbortProcedure() final { neverExpected(engineClient); }

protected:
    static constexpr std::string_view engineClient = "mfpi::engine_client::";

    SettingsMachine(std::shared_ptr<ao::IActiveObject> activeObject, machine::StateVariable registration,
                    machine::StateVariable operation);

    /// The four steps of the connection region under the given events, followed by `others`.
    machine::Steps afterConnectionSteps(const machine::Trigger& initialise,
                                        const machine::Trigger& connectedProcessed,
                                        const machine::Trigger& disconnectedProcessed, machine::Steps others);

    machine::Condition connectedFlag() const;
    machine::Condition disconnectedFlag() const;
    machine::Effect lowerConnectedFlag();
    machine::Effect lowerDisconnectedFlag();

    // The steps that obtain an engine server and register with it, and those that give it up.
    machine::Step connectMfpServer(machine::State source, machine::State waiting, machine::State target);
    machine::Step newEngineServer(machine::State source, machine::State waiting, machine::State target);
    machine::Trigger registerEngineClient();
    machine::Trigger unregisterEngineClient();
    machine::Effect releaseEngineServer();

    // A request that a lost connection has left behind is still answered, perhaps only when the connection is
    // back. That answer must not be taken for the answer to the next request, so none is made until it is in.

    /// Notes that an answer is overdue, if the machine is in one of the states that wait for one.
    machine::Effect abandonRequest(std::vector<machine::State> waitingStates);
    /// `condition`, and no answer is overdue or being given up.
    machine::Condition freeToAsk(machine::Condition condition) const;
    machine::Effect forgetRequest();
    /// Stays in `state`, and takes the answer for the overdue one.
    machine::Transition dropAnswerIn(machine::State state);

    // After a loss of VORN that answer may never come. If it is still overdue when the connection is back,
    // the machine gives it up together with its state server, and takes a new one. A loss of the accessor
    // channel alone leaves the request alive, and the engine might carry it out after a later one.

    machine::Step leaveStateServer(machine::State source, const machine::Trigger& unregisterStateClient);
    machine::Transition stateServerLeft(machine::Effect takeNewStateServer);
    static machine::Step joinStateServer(const machine::Trigger& registerStateClient);
    static machine::Transition stateServerJoined();
    machine::Condition notRenewing() const;
    /// For the first request on a connection.
    machine::Effect forgetVornLoss();

private:
    machine::Effect noteVornLoss();
    machine::Effect raiseConnectedFlag();
    machine::Effect raiseDisconnectedFlag();

    std::shared_ptr<mfpi::IMfpServer> mfpServer_;
    std::shared_ptr<mfpi::IEngineServer> engineServer_;
    bool connectedFlag_ = false;
    bool disconnectedFlag_ = false;
    bool answerOverdue_ = false;
    /// Since the latest request was made.
    bool vornLost_ = false;
};

}  // namespace vek::dvcprx::xtms_halvo
