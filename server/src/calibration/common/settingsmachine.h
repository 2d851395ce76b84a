#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "calibration/common/slottable.h"
#include "engine/iengineserver.h"
#include "engine/imfpserver.h"
#include "skeleton/statemachine.h"

namespace vek::dvcprx::xtms_halvo {

// clang-format off
/// The registration region of a settings machine: from the performed client's registration through the chain
/// that brings up an engine server and a state server, to `connected`, and back through the chain that gives
/// them up. Each machine names `registering_settings_client` for its own client. Only a machine that can be
/// reset without the engine enters `resetting_while_disconnected`.
VEK_REGION(SettingsRegistration, "registration_state",
    init,
    unregistered,
    performed_client_registered,
    registering_settings_client,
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
    resetting_while_disconnected,
    unregistering,
    unregistering_from_state_server,
    unregistered_from_state_server,
    unregistering_from_engine_server,
    unregistered_from_engine_server,
    released_by_performed_client,
    connected)
// clang-format on

/// What the KSEL and the gradation settings server have in common: an engine server of their own, the
/// connection region, which follows that server's two channels, the registration region, and the part of the
/// operation region that tells the client of the slots. A machine adds the rest of its operation region,
/// which lives in `connected`, and brings its peers and slots to the shared steps.
///
/// Two flags hand a change of the connection over to the registration region. The connection region raises a
/// flag and waits in a pending state, where every channel event is illegal, until the registration region has
/// lowered it. A further region, renewal, is at rest unless the state server is being replaced.
class SettingsMachine : public mfpi::IEngineClient, public StateMachine {
public:
    void engineClientRegistered() final;
    void engineClientUnregistered() final;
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

    /// The silent events of the connection and the registration region.
    struct SilentEvents {
        /// Every transition under one event.
        static SilentEvents allAs(const machine::Trigger& event);
        /// An event of its own for each kind of transition.
        static SilentEvents named();

        machine::Trigger initialiseConnection;
        machine::Trigger connectedProcessed;
        machine::Trigger disconnectedProcessed;
        machine::Trigger initialiseRegistration;
        machine::Trigger connectedPending;
        machine::Trigger disconnectedPending;
    };

    /// The states of a machine's operation region in which it tells its client of the slots. After the first
    /// connection it tells their number, and then inquires each slot in turn and tells it; after a later
    /// connection it starts with the inquiries. After a performed registration it inquires and tells that
    /// slot.
    struct SlotStates {
        /// Those of an operation region that spells them as these members are named.
        template <class Operation>
        static SlotStates of() {
            return {Operation::ready_to_send_number_of_slots, Operation::ready_for_initial_inquiries,
                    Operation::initially_trying_slot_inquiry, Operation::initially_slot_inquiry_tried,
                    Operation::trying_slot_inquiry,           Operation::slot_inquiry_tried};
        }

        machine::State readyToSendNumberOfSlots;
        machine::State readyForInitialInquiries;
        machine::State initiallyTryingSlotInquiry;
        machine::State initiallySlotInquiryTried;
        machine::State tryingSlotInquiry;
        machine::State slotInquiryTried;
    };

    /// What the shared steps do to a machine's slots.
    struct Slots {
        template <class Slot>
        static Slots of(SlotTable<Slot>& slots) {
            return {slots.setCount(), slots.selectFirst(), slots.moreToInquire(), slots.selectNext()};
        }

        /// As the registration region leaves `init`.
        machine::Effect count;
        /// With a connection.
        machine::Effect selectFirst;
        machine::Condition moreToInquire;
        machine::Effect selectNext;
    };

    /// What a machine brings to the steps of the connection and the registration region, and to the first
    /// inquiry of the slots.
    struct Chain {
        SilentEvents events;
        Slots slots;
        machine::Trigger registerStateClient;
        machine::Trigger tellRegistered;
        machine::Trigger unregisterStateClient;
        /// Asks the performed client to let the machine go, and then lets the performed client go.
        machine::Trigger askForRelease;
        machine::Effect releasePerformedClient;
        /// Tells the settings client that it is unregistered, and then lets it go.
        machine::Trigger tellUnregistered;
        machine::Effects releaseSettingsClient;
        machine::Trigger tellNumberOfSlots;
        machine::Trigger inquireSlot;
        machine::Trigger tellSlot;
        /// The prefix of the state server's methods, each of which is answered: a step of the operation
        /// region that calls one waits in its target for the answer.
        std::string_view stateServer;
    };

    /// `registeringClient`, a literal, is the machine's own name for `registering_settings_client`.
    /// `operation` is the initial state of its operation region, and `slotStates` are states of that region.
    SettingsMachine(std::shared_ptr<ao::IActiveObject> activeObject, std::string_view registeringClient,
                    machine::State operation, const SlotStates& slotStates);

    /// The steps of the connection and the registration region, and those of the first inquiry of the slots
    /// up to the last, followed by `own`.
    machine::Steps settingsSteps(const Chain& chain, machine::Steps own);

    // The transitions of the registration region's implemented methods: the performed and the settings
    // client's registration, the settings client's unregistration, and the state server's answers.

    static machine::Transitions performedClientJoins(machine::Effect keepPerformedClient);
    static machine::Transitions settingsClientJoins(machine::Condition clientIsSet,
                                                    machine::Effects keepSettingsClient);
    static machine::Transitions settingsClientLeaves();
    static machine::Transitions stateClientRegistered();
    machine::Transitions stateClientUnregistered();

    // A request that a lost connection has left behind is still answered, perhaps only when the connection is
    // back. That answer must not be taken for the answer to the next request, so none is made until it is in.

    /// The transitions of an answer of the state server to a request of the operation region: `own`, and then
    /// those that take the answer for the overdue one, where the machine waits for the connection or for that
    /// answer.
    machine::Transitions stateServerAnswered(machine::Transitions own);
    /// The answer to a slot inquiry: `initially` records it in the first inquiry after a connection, `later`
    /// in one after a performed registration.
    machine::Transitions slotInquiryAnswered(machine::Effects initially, machine::Effects later);

private:
    /// The machine's own state server: a new one, and none.
    virtual machine::Effect newStateServer() = 0;
    virtual machine::Effect releaseStateServer() = 0;

    machine::Steps connectionSteps(const machine::Trigger& initialise,
                                   const machine::Trigger& connectedProcessed,
                                   const machine::Trigger& disconnectedProcessed);
    machine::Steps registrationSteps(const Chain& chain);
    machine::Steps firstInquirySteps(const Chain& chain);

    machine::Condition connectedFlag() const;
    machine::Condition disconnectedFlag() const;
    machine::Effect raiseConnectedFlag();
    machine::Effect lowerConnectedFlag();
    machine::Effect raiseDisconnectedFlag();
    machine::Effect lowerDisconnectedFlag();

    // The steps that obtain an engine server and register with it, and those that give it up.
    machine::Step connectMfpServer(machine::State source, machine::State waiting, machine::State target);
    machine::Step newEngineServer(machine::State source, machine::State waiting, machine::State target);
    machine::Trigger registerEngineClient();
    machine::Trigger unregisterEngineClient();
    machine::Effect releaseEngineServer();

    /// Notes that an answer is overdue, if the machine is in one of the states that wait for one.
    machine::Effect abandonRequest();
    machine::Effect forgetRequest();
    /// `condition`, and no answer is overdue or being given up.
    machine::Condition freeToAsk(machine::Condition condition) const;
    /// Stays in `state`, and takes the answer for the overdue one.
    machine::Transition dropAnswerIn(machine::State state);
    /// For the first request on a connection.
    machine::Effect forgetVornLoss();

    // After a loss of VORN that answer may never come. If it is still overdue when the connection is back,
    // the machine gives it up together with its state server, and takes a new one. A loss of the accessor
    // channel alone leaves the request alive, and the engine might carry it out after a later one.

    machine::Step leaveStateServer(machine::State source, const machine::Trigger& unregisterStateClient);
    machine::Transition stateServerLeft();
    static machine::Step joinStateServer(const machine::Trigger& registerStateClient);
    static machine::Transition stateServerJoined();
    machine::Condition notRenewing() const;
    machine::Effect noteVornLoss();

    const machine::Region* const operationRegion_;
    const SlotStates slotStates_;
    /// The operation states that wait for an answer of the state server: the targets of the steps that call
    /// it, as `settingsSteps` finds them.
    std::vector<machine::State> awaitingAnswer_;
    std::shared_ptr<mfpi::IMfpServer> mfpServer_;
    std::shared_ptr<mfpi::IEngineServer> engineServer_;
    bool connectedFlag_ = false;
    bool disconnectedFlag_ = false;
    bool answerOverdue_ = false;
    /// Since the latest request was made.
    bool vornLost_ = false;
};

}  // namespace vek::dvcprx::xtms_halvo
