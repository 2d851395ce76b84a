/*
 * Tests the KSEL and gradation settings servers against a simulated engine, a stored calibration
 * state and clients that record what they are told. The fixture fills slots and store, `join`
 * registers a client of either kind, and `leave` unregisters them all while VORN is down, as
 * unregistering is refused when connected. The parameterised tests run the same scenarios on both
 * servers, mostly by holding an answer while a channel drops and returns. The trace tests then
 * check the state changes behind this behaviour, and the last group covers how KSEL's switch,
 * store and client stay in step.
 */
#include <array>
#include <functional>
#include <regex>
#include <tuple>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "calibration/common/todatetime.h"
#include "calibration/gradation/autogradationadjustmentsettingsserver.h"
#include "calibration/ksel/kselsettingsserver.h"
#include "simulator/accessor.h"
#include "simulator/gradation.h"
#include "simulator/ksel.h"
#include "tests/server/calibration/calibrationtest.h"
#include "vek/persisti.h"

namespace vek::test {
namespace {

using Lines = std::vector<std::string>;

// The left side is taken by value, so neither operand changes. `Lines` is only an alias for a
// standard vector, so argument-dependent lookup does not search this namespace and callers must be
// inside it.
Lines operator+(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

/// Serves either settings server, and writes the same lines for both.
struct SettingsClient final : xtmi::IKselSettingsClient, xtmi::IAutoGradationAdjustmentSettingsClient, Calls {
    // The KSEL server hands itself over in this callback, whereas `join` sets the gradation
    // server. Until it arrives, `unregister` has nothing to call.
    void kselSettingsClientRegistered(std::shared_ptr<xtmi::IKselSettingsServer> server) override {
        kselServer = std::move(server);
        add("registered");
    }
    void kselSettingsClientUnregistered() override { letGo(); }
    void kselNumberOfSlotsUpdate(std::int32_t count) override { add("slots", count); }
    void kselSlotUpdate(const xtmi::KselSlot& slot) override { addSlot(slot); }
    void kselCalibrationStateUpdate(const xtmi::KselCalibrationState& state) override {
        // Kept besides the line, so that a test can compare the parts of the date with the stored
        // items.
        calibrationState = state;
        add(state.getActive() ? "on" : "off", state.getLastCalibrationSlot(),
            state.hasLastCalibrationDateTime() ? ToString(state.getLastCalibrationDateTime()) : "undated");
    }

    void autoGradationAdjustmentSettingsClientRegistered() override { add("registered"); }
    void autoGradationAdjustmentSettingsClientUnregistered() override { letGo(); }
    void autoGradationAdjustmentNumberOfSlotsUpdate(std::int32_t count) override { add("slots", count); }
    void autoGradationAdjustmentSlotUpdate(const xtmi::AutoGradationAdjustmentSlot& slot) override {
        addSlot(slot);
    }

    void unregister() {
        if (kselServer) {
            // The temporary copy keeps the server alive until the call returns, because `letGo`
            // clears the member when the unregistration is reported. With neither server set,
            // nothing happens.
            std::shared_ptr(kselServer)->unregisterKselSettingsClient();
        } else if (gradationServer) {
            std::shared_ptr(gradationServer)->unregisterAutoGradationAdjustmentSettingsClient();
        }
    }

    void letGo() {
        // The references go before the line is added, so a client that shows "unregistered" no
        // longer holds a server.
        kselServer.reset();
        gradationServer.reset();
        add("unregistered");
    }

    template <class Slot>
    void addSlot(const Slot& slot) {
        // A used slot reads "slot 1 used Silk 2019-04-30 09:15" and an empty one "slot 2 unused -
        // -", a dash standing for each missing part.
        add("slot", slot.getSlotIndex(), slot.getInUse() ? "used" : "unused",
            slot.hasMedia() ? slot.getMedia().getName() : "-",
            slot.hasRegistrationDateTime() ? ToString(slot.getRegistrationDateTime()) : "-");
    }

    std::shared_ptr<xtmi::IKselSettingsServer> kselServer;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsServer> gradationServer;
    xtmi::KselCalibrationState calibrationState;
};

enum class Kind { ksel, gradation };

/// An engine with media in slots 1 and 3 of both kinds, and a KSEL calibration of slot 3 in the store.
class SettingsTest : public CalibrationTest {
protected:
    SettingsTest() {
        fill(1, "Silk");
        fill(3, "Gloss");
        // In the order of `Items`: active, slot 3, then 2021-11-28 17:45. This is the state that
        // `storedState` spells out.
        store({1, 3, 2021, 11, 28, 17, 45});
    }

    void TearDown() override {
        // Clients must be gone before the base fixture is torn down. A test that has already
        // called `leave` loses nothing, since the list is then empty.
        leave();
        CalibrationTest::TearDown();
    }

    void fill(std::int32_t slot, const std::string& medium) {
        const std::uint16_t id = engine().media().add({medium, 120});
        // The same medium goes into the KSEL slots and both gradation groups, so one set of
        // expected slot lines serves either server.
        for (auto* group : {&engine().ksel().slots(), &engine().gradation().scannerSlots(),
                            &engine().gradation().sensorSlots()}) {
            group->fill(slot, id, "2019/04/30 09:15");
        }
    }

    /// Items 1182 to 1188: active, slot, year, month, day, hours, minutes.
    using Items = std::array<std::int32_t, 7>;

    // Index 0 goes to item 1182 and index 6 to item 1188. A shorter list such as {0, -1} fills the
    // remaining items with zeros.
    static void store(const Items& values) {
        for (std::int32_t index = 0; index < std::ssize(values); ++index) {
            itemGroup()->writeInteger(firstItem + index, values[index]);
        }
    }

    static Items stored() {
        // Lets outstanding work finish first, so that a write still on its way is not missed.
        settle();
        Items values{};
        for (std::int32_t index = 0; index < std::ssize(values); ++index) {
            values[index] = itemGroup()->readInteger(firstItem + index);
        }
        return values;
    }

    std::shared_ptr<SettingsClient> join(Kind kind) {
        // The list shares ownership, which lets `leave` unregister clients that a test did not
        // keep itself.
        auto client = clients_.emplace_back(std::make_shared<SettingsClient>());
        if (kind == Kind::ksel) {
            control->registerKselSettingsClient(client);
        } else {
            // The server is stored before registration, so the client can unregister as soon as it
            // is known to the server.
            const auto server = client->gradationServer = control->getAutoGradationAdjustmentSettingsServer();
            server->registerAutoGradationAdjustmentSettingsClient(client, "test");
        }
        return client;
    }

    /// As `join`, with the first updates taken.
    std::shared_ptr<SettingsClient> joinAndWait(Kind kind) {
        auto client = join(kind);
        client->take();
        return client;
    }

    /// Unregisters every client, for which the engine must go away for a moment.
    void leave() {
        // Unregistering while connected is an illegal call, hence the drop.
        engine().vorn().drop();
        // Swapping in an empty list makes a second `leave` harmless and gives up these references
        // after the loop. Settling before each client lets the drop, or the departure of the
        // client before it, take effect.
        for (const auto& client : std::exchange(clients_, {})) {
            settle();
            client->unregister();
        }
        // Without this wait the channel could return before the last unregistration is through.
        settle();
        engine().vorn().reconnect();
    }

    // Mirrors the constructor: slots 1 and 3 are filled and slot 2 is left empty. Change both
    // together.
    const Lines slots = {"slot 1 used Silk 2019-04-30 09:15", "slot 2 unused - -",
                         "slot 3 used Gloss 2019-04-30 09:15"};
    const std::string storedState = "on 3 2021-11-28 17:45";

private:
    static constexpr std::int32_t firstItem = 1182;

    static std::shared_ptr<persisti::IItemGroup> itemGroup() {
        const auto object = persisti::IPersist::Connect()->openObject("KselSettingsHelperServer");
        return object->getItemGroups()->openGroup(165);
    }

    std::vector<std::shared_ptr<SettingsClient>> clients_;
};

// Matches a refusal by its fixed beginning and by the method name anywhere in it, so a fragment
// such as "::unregister_" fits either server.
auto isIllegalCall(const std::string& method) {
    return testing::AllOf(testing::StartsWith("PELK: Illegal call of implemented method"), HasSubstr(method));
}

// What both servers do alike.

class Settings : public SettingsTest, public testing::WithParamInterface<Kind> {
protected:
    static bool isKsel() { return GetParam() == Kind::ksel; }

    // KSEL sends its calibration state after the slots, so a connection brings four lines there
    // and three for gradation.
    Lines updatesOnConnection() const { return isKsel() ? slots + Lines{storedState} : slots; }
    Lines firstUpdates() const { return Lines{"registered", "slots 3"} + updatesOnConnection(); }

    void registrationPerformed(std::int32_t slot) {
        if (isKsel()) {
            control->kselRegistrationPerformed(slot);
        } else {
            control->autoGradationAdjustmentRegistrationPerformed(slot);
        }
    }

    /// Calls `treat` for the request of the first inquiry that has `step` others before it.
    void atStep(int step, std::function<Treatment()> treat) {
        // The lambda keeps its own countdown. With step 2, two requests are answered normally, the
        // third calls `treat`, and the count then goes negative, so later ones are normal again.
        // Every request counts, so this has to be set just before the client joins.
        responder().setPolicy([step, treat = std::move(treat)](const std::string& /*request*/) mutable {
            return step-- == 0 ? treat() : Treatment::normal;
        });
    }

    /// Three slots, two media and the switch; or two devices, five records and two media.
    static int stepsOfTheFirstInquiry() { return isKsel() ? 6 : 9; }
};

// The second argument gives readable names, ending in "/Ksel" or "/Gradation", which also serve as
// test filters.
INSTANTIATE_TEST_SUITE_P(Of, Settings, testing::Values(Kind::ksel, Kind::gradation),
                         [](const auto& test) { return test.param == Kind::ksel ? "Ksel" : "Gradation"; });

TEST_P(Settings, TheUpdatesWaitForBothChannelsAndComeAgainAfterALoss) {
    engine().vorn().drop();
    engine().accessor().drop();
    const auto client = join(GetParam());
    EXPECT_THAT(client->take(), ElementsAre("registered"));

    // One channel alone is not a connection, so nothing may arrive until the accessor is back too.
    engine().vorn().reconnect();
    EXPECT_THAT(client->take(), IsEmpty());
    engine().accessor().reconnect();
    EXPECT_EQ(client->take(), Lines{"slots 3"} + updatesOnConnection());

    engine().accessor().drop();
    engine().accessor().reconnect();
    // The number of slots is sent only after the first connection; a later one repeats the slots
    // and, for KSEL, the state.
    EXPECT_EQ(client->take(), updatesOnConnection());
}

TEST_P(Settings, AChannelThatDropsAtAnyStepOfTheFirstInquiryLeadsToTheRightUpdatesAfterReconnection) {
    const std::array<simulator::Channel*, 2> channels = {&engine().vorn(), &engine().accessor()};
    // Each step is tried with both channels and both orders of answer and reconnection: 6 * 2 * 2
    // = 24 rounds for KSEL and 9 * 2 * 2 = 36 for gradation.
    for (int step = 0; step < stepsOfTheFirstInquiry(); ++step) {
        for (simulator::Channel* channel : channels) {
            for (const bool answeredWhileAway : {true, false}) {
                SCOPED_TRACE(testing::Message() << "step " << step << ", vorn " << (channel == channels[0])
                                                << ", answered while away " << answeredWhileAway);
                atStep(step, [] { return Treatment::hold; });
                // Takes "registered" and whatever came before the held step, so only the lines
                // after the loss remain to be checked.
                const auto client = joinAndWait(GetParam());

                channel->drop();
                if (!answeredWhileAway) {
                    channel->reconnect();
                }
                // The loss has to be processed before the answer is let go, or the round would
                // test an ordinary answer.
                settle();
                ASSERT_TRUE(responder().releaseHeld());
                settle();
                // If the channel is already back, this must not bring a second set of updates.
                channel->reconnect();

                // The full set is expected whatever the step, because the inquiry starts again
                // from slot 1.
                EXPECT_EQ(client->take(), updatesOnConnection());
                leave();
            }
        }
    }

    // Guards the step counts. The first request is step 0, so a policy for step 6 (KSEL) or 9
    // (gradation) should find no request to hold. If it does, the inquiry has grown and the loop
    // above misses a step.
    atStep(stepsOfTheFirstInquiry(), [] { return Treatment::hold; });
    joinAndWait(GetParam());
    EXPECT_FALSE(responder().releaseHeld()) << "The inquiry has a step that was not tried";
}

TEST_P(Settings, AnAnswerThatIsStillOverdueWhenVornIsBackIsNotWaitedFor) {
    for (int step = 0; step < stepsOfTheFirstInquiry(); ++step) {
        for (const bool accessorFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", accessor first " << accessorFirst);
            atStep(step, [] { return Treatment::hold; });
            const auto client = joinAndWait(GetParam());
            // Compared after the reconnection: a replaced state server must not leave its thread
            // behind beside the new one.
            const auto threads = platform::activeObjectNames();

            if (accessorFirst) {
                engine().accessor().drop();
            }
            engine().vorn().drop();
            engine().vorn().reconnect();
            engine().accessor().reconnect();
            // The updates arrive although the held answer has still not been given.
            EXPECT_EQ(client->take(), updatesOnConnection());
            EXPECT_EQ(platform::activeObjectNames(), threads);

            // The answer comes after all, while the machine waits for another.
            responder().treatNext("media inquire", Treatment::hold);
            registrationPerformed(3);
            settle();
            // Releases the old answer together with the new one. Only slot 3 may be reported, so
            // the old answer must not count as the one now awaited.
            responder().releaseHeld();
            EXPECT_THAT(client->take(), ElementsAre(slots[2]));
            leave();
        }
    }
}

TEST_P(Settings, TheStateServerIsKeptIfTheAnswerComesInTimeOrOnlyTheAccessorWasLost) {
    const auto client = joinAndWait(GetParam());
    responder().forgetReceived();
    // Settling before the drop makes sure that the inquiry is under way, and settling after it
    // that the loss has been noticed.
    const auto loseDuringAnInquiry = [this](simulator::Channel& channel) {
        responder().treatNext("media inquire", Treatment::hold);
        registrationPerformed(3);
        settle();
        channel.drop();
        settle();
    };

    loseDuringAnInquiry(engine().vorn());
    // Here the answer comes before VORN returns, so there is no reason to replace the state
    // server.
    responder().releaseHeld();
    settle();
    engine().vorn().reconnect();
    EXPECT_EQ(client->take(), updatesOnConnection());

    loseDuringAnInquiry(engine().accessor());
    engine().accessor().reconnect();
    // After an accessor loss the overdue answer is still waited for, so the client hears nothing
    // until it is released.
    EXPECT_THAT(client->take(), IsEmpty());
    responder().releaseHeld();
    EXPECT_EQ(client->take(), updatesOnConnection());
    // A replaced state server would have closed its session, so the absence of a close shows that
    // it was kept through both losses.
    EXPECT_THAT(responder().received("vorn close"), IsEmpty());
}

TEST_P(Settings, AClientCanLeaveWhileTheStateServerIsBeingReplaced) {
    const auto client = joinAndWait(GetParam());
    client->duringNext([&] {
        // The events are given to the server directly, while the simulated channel itself stays
        // up. The cast reaches the interface that the engine calls.
        auto& machine = isKsel() ? dynamic_cast<mfpi::IEngineClient&>(*client->kselServer)
                                 : dynamic_cast<mfpi::IEngineClient&>(*client->gradationServer);
        // Keeps the inquiry for slot 1 unanswered, so that the loss and return below find an
        // overdue answer. The second disconnection makes it legal to unregister.
        responder().treatNext("vorn read", Treatment::hold);
        registrationPerformed(1);
        machine.disconnectedFromVorn();
        machine.connectedToVorn();
        machine.disconnectedFromVorn();
        client->unregister();
    });
    registrationPerformed(3);

    EXPECT_THAT(client->take(), ElementsAre(slots[2], "unregistered"));
    // Neither the old session nor its replacement may stay open after the client has left.
    EXPECT_THAT(engine().vorn().openSessions(), IsEmpty());
}

TEST_P(Settings, AFailureThatRacesWithAReconnectionIsNotTheLastWord) {
    const Lines expected = updatesOnConnection();
    for (int step = 0; step < stepsOfTheFirstInquiry(); ++step) {
        SCOPED_TRACE(step);
        // Runs while the request is being handled, so the channel has dropped and returned before
        // the failure is handed back.
        atStep(step, [this] {
            engine().vorn().drop();
            engine().vorn().reconnect();
            return Treatment::fail;
        });

        const Lines lines = join(GetParam())->take();
        // At least "registered" precedes the updates. The check also keeps the iterator arithmetic
        // below within the vector.
        ASSERT_GT(lines.size(), expected.size());
        // How many lines the failed attempt leaves is not fixed, so only the closing ones are
        // compared.
        EXPECT_EQ(Lines(lines.end() - std::ssize(expected), lines.end()), expected);
        leave();
    }
}

TEST_P(Settings, ASlotWhoseInquiryFailsShowsAsUnused) {
    responder().treatNext("media inquire", Treatment::fail);
    const auto client = join(GetParam());
    Lines expected = firstUpdates();
    // Index 0 is "registered", 1 is "slots 3" and 2 is slot 1. Only the first media inquiry fails,
    // so slot 3 still shows its medium.
    expected[2] = "slot 1 unused - -";
    EXPECT_EQ(client->take(), expected);

    responder().treatNext("media inquire", Treatment::fail);
    registrationPerformed(3);
    EXPECT_THAT(client->take(), ElementsAre("slot 3 unused - -"));
}

TEST_P(Settings, APerformedRegistrationBringsItsSlotOnlyWhenIdleAndConnected) {
    const auto client = joinAndWait(GetParam());
    fill(2, "Matt");
    responder().treatNext("media inquire", Treatment::hold);
    registrationPerformed(2);
    // Arrives while slot 2 is still being inquired about, so it is refused and must not be queued:
    // only slot 2 is reported afterwards.
    registrationPerformed(1);
    EXPECT_THAT(takeFatals(), ElementsAre(isIllegalCall("_registration_performed")));
    responder().releaseHeld();
    EXPECT_THAT(client->take(), ElementsAre("slot 2 used Matt 2019-04-30 09:15"));

    engine().accessor().drop();
    settle();
    // With the accessor away, the report brings the client no update, neither now nor as a failure
    // line.
    registrationPerformed(2);
    EXPECT_THAT(client->take(), IsEmpty());
}

TEST_P(Settings, TheSlotOfAPerformedRegistrationIsNotTakenForSlotOneAfterAReconnection) {
    const auto client = joinAndWait(GetParam());
    responder().treatNext("media inquire", Treatment::hold);
    registrationPerformed(3);
    settle();
    engine().accessor().drop();
    engine().accessor().reconnect();
    // The reconnection must be processed while the answer for slot 3 is overdue. If that answer
    // were taken as the first of the new inquiry, slot 1 would show the medium of slot 3.
    settle();
    ASSERT_TRUE(responder().releaseHeld());

    EXPECT_EQ(client->take(), updatesOnConnection());
}

TEST_P(Settings, ReportsGoToTheLatestServerUntilAnyServerIsReleased) {
    registrationPerformed(1);  // There is none yet.
    const auto first = joinAndWait(GetParam());
    const auto second = joinAndWait(GetParam());
    registrationPerformed(1);
    EXPECT_THAT(first->take(), IsEmpty());
    EXPECT_THAT(second->take(), ElementsAre(slots[0]));

    engine().vorn().drop();
    settle();
    first->unregister();
    settle();
    engine().vorn().reconnect();
    // Discards the updates of the reconnection, so that the next check sees only the effect of the
    // report.
    second->take();
    registrationPerformed(1);
    // Releasing the first server also ends reports to the second, although its client is still
    // registered.
    EXPECT_THAT(second->take(), IsEmpty());
}

TEST_P(Settings, UnregisteringIsIllegalWhileConnectedAndOtherwiseLeavesNothingBehind) {
    // Lets the fixture's own threads settle, since this list is compared with the one at the end.
    settle();
    const auto threadsBefore = platform::activeObjectNames();
    const auto client = join(GetParam());
    EXPECT_EQ(client->take(), firstUpdates());
    client->unregister();
    // The refused call changes nothing: the client stays registered and is unregistered by `leave`
    // below.
    EXPECT_THAT(takeFatals(), ElementsAre(isIllegalCall("::unregister_")));

    engine().vorn().drop();
    const auto neverConnected = joinAndWait(GetParam());
    leave();
    // References, not copies: a list of shared pointers would raise each count to 2, and the check
    // for a sole owner would fail.
    for (const auto& left : {std::cref(client), std::cref(neverConnected)}) {
        EXPECT_THAT(left.get()->take(), ElementsAre("unregistered"));
        EXPECT_EQ(left.get().use_count(), 1);
    }
    EXPECT_EQ(platform::activeObjectNames(), threadsBefore);
    EXPECT_THAT(engine().vorn().openSessions(), IsEmpty());
}

// The tables, as the traces show them.

class SettingsTraces : public SettingsTest {
protected:
    /// What one class has processed, without the words that every such trace begins with.
    Lines takeProcessed(const std::string& server) {
        // Entries are taken from the log, including those of other classes, so what one call
        // filters out cannot be found by the next.
        const std::string head = "PELK: Processed ";
        Lines lines;
        for (const auto& entry : takeEntries(trace::Entry::Kind::trace)) {
            if (entry.function.find(server) != std::string::npos && entry.text.starts_with(head)) {
                lines.push_back(entry.text.substr(head.size()));
            }
        }
        return lines;
    }
};

TEST_F(SettingsTraces, TheKselServerHasOneSilentEventForAllRegions) {
    // Creation alone is enough: one event gives both regions their first state.
    KselSettingsServer::create();

    EXPECT_THAT(takeProcessed("KselSettingsServer"),
                ElementsAre(R"(silent event "::::silent", connection_state:='disconnected')"
                            ", registration_state:='unregistered'."));
}

TEST_F(SettingsTraces, TheGradationServerNamesEachSilentEvent) {
    joinAndWait(Kind::gradation);
    engine().vorn().drop();

    Lines events = takeProcessed("AutoGradationAdjustmentSettingsServer");
    // Calls and answers are traced as well; only the silent events are compared here, in their
    // exact order.
    std::erase_if(events, [](const std::string& line) { return !line.starts_with("silent"); });
    EXPECT_THAT(
        events,
        ElementsAre(R"(silent event "::::initialise_connection", connection_state:='disconnected'.)",
                    R"(silent event "::::initialise_registration", registration_state:='unregistered'.)",
                    R"(silent event "::::engine_connected_pending", registration_state:='connected')"
                    ", operation_state:='ready_to_send_number_of_slots'.",
                    R"(silent event "::::engine_connected_processed", connection_state:='connected'.)",
                    R"(silent event "::::initial_updates_sent", operation_state:='idle'.)",
                    R"(silent event "::::engine_disconnected_pending")"
                    ", registration_state:='registered_and_disconnected'.",
                    R"(silent event "::::engine_disconnected_processed")"
                    ", connection_state:='accessor_connected'."));
}

TEST_F(SettingsTraces, BothServersWalkOneRegistrationChainEachNamingItsClientsStep) {
    const std::tuple<Kind, std::string, std::string> servers[] = {
        {Kind::ksel, "KselSettingsServer", "registering_ksel_settings_client"},
        {Kind::gradation, "AutoGradationAdjustmentSettingsServer", "registering_aga_settings_client"},
    };
    for (const auto& [kind, server, registeringClient] : servers) {
        // Drops the traces of the fixture and of the previous server, so the chain starts with
        // this server's first state.
        takeTraces();
        join(kind);
        settle();
        leave();

        const std::regex registration("registration_state:='([a-z_]+)'");
        Lines states;
        for (const std::string& line : takeProcessed(server)) {
            // Lines that do not set the registration state are skipped. From
            // registration_state:='connected' the capture takes "connected".
            if (std::smatch match; std::regex_search(line, match, registration)) {
                states.push_back(match[1]);
            }
        }
        // Leaving undoes the registrations in reverse, the state server before the engine server.
        EXPECT_THAT(states, ElementsAre("unregistered", "performed_client_registered", registeringClient,
                                        "creating_mfp_server", "mfp_server_created", "creating_engine_server",
                                        "engine_server_created", "registering_to_engine_server",
                                        "registered_to_engine_server", "registering_to_state_server",
                                        "registered_to_state_server", "registered_and_never_connected",
                                        "connected", "registered_and_disconnected", "unregistering",
                                        "unregistering_from_state_server", "unregistered_from_state_server",
                                        "unregistering_from_engine_server", "unregistered_from_engine_server",
                                        "released_by_performed_client", "unregistered"))
            << server;
    }
}

TEST_F(SettingsTraces, TheConnectionRegionFollowsEveryChannelEventUntilItIsPending) {
    using Client = mfpi::IEngineClient;
    // Each entry pairs an event with the end of its trace line. A text without connection_state
    // means the event was accepted but changed nothing, such as a second connected_to_accessor.
    // From 'disconnected', VORN leads to 'vorn_connected' and the accessor then to
    // 'connected_pending'.
    const std::pair<void (Client::*)(), std::string> walk[] = {
        {&Client::disconnectedFromAccessor, R"(disconnected_from_accessor".)"},
        {&Client::disconnectedFromVorn, R"(disconnected_from_vorn".)"},
        {&Client::connectedToAccessor, R"(connected_to_accessor", connection_state:='accessor_connected'.)"},
        {&Client::connectedToAccessor, R"(connected_to_accessor".)"},
        {&Client::disconnectedFromVorn, R"(disconnected_from_vorn".)"},
        {&Client::disconnectedFromAccessor,
         R"(disconnected_from_accessor", connection_state:='disconnected'.)"},
        {&Client::connectedToVorn, R"(connected_to_vorn", connection_state:='vorn_connected'.)"},
        {&Client::connectedToVorn, R"(connected_to_vorn".)"},
        {&Client::disconnectedFromAccessor, R"(disconnected_from_accessor".)"},
        {&Client::disconnectedFromVorn, R"(disconnected_from_vorn", connection_state:='disconnected'.)"},
        {&Client::connectedToVorn, R"(connected_to_vorn", connection_state:='vorn_connected'.)"},
        {&Client::connectedToAccessor, R"(connected_to_accessor", connection_state:='connected_pending'.)"},
        {&Client::procedureFailed, R"(procedure_failed".)"},
    };
    const std::shared_ptr<Client> server = KselSettingsServer::create();
    // Removes the silent event of the creation, as each check below expects exactly one line.
    takeTraces();
    for (const auto& [event, text] : walk) {
        std::invoke(event, server);
        EXPECT_THAT(takeProcessed("KselSettingsServer"),
                    ElementsAre("call of implemented method \"mfpi::engine_client::" + text));
    }
    EXPECT_THAT(takeFatals(), IsEmpty());

    // This server was never registered, so nothing moves it on from 'connected_pending', and a
    // channel event there is refused.
    server->disconnectedFromVorn();
    server->sensorInfoInquired(true);
    EXPECT_THAT(takeFatals(), ElementsAre(isIllegalCall(R"("mfpi::engine_client::disconnected_from_vorn".)"),
                                          isIllegalCall(R"("mfpi::engine_client::sensor_info_inquired".)")));
}

TEST_F(SettingsTraces, ASettingsClientIsRefusedBeforeThePerformedClientAndWhenItIsEmpty) {
    const auto client = std::make_shared<SettingsClient>();
    // Goes straight to a new server, without `control`, so the performed client that has to come
    // first is absent.
    KselSettingsServer::create()->registerKselSettingsClient(client);
    control->registerKselSettingsClient(nullptr);

    const auto refusal = isIllegalCall("\"xtmi::ksel_settings_server::register_ksel_settings_client\"");
    EXPECT_THAT(takeFatals(), ElementsAre(refusal, refusal));
    EXPECT_THAT(client->take(), IsEmpty());
    // These registrations do not go through `join`, so `leave` knows nothing of them and the
    // release is made here.
    control->releaseKselPerformedServer();

    control->getAutoGradationAdjustmentSettingsServer()->registerAutoGradationAdjustmentSettingsClient(
        nullptr, "");
    EXPECT_THAT(takeFatals(),
                ElementsAre(isIllegalCall("::register_auto_gradation_adjustment_settings_client")));
    control->releaseAutoGradationAdjustmentPerformedServer();

    control->registerManualShadingCorrectionSettingsClient(nullptr);
    EXPECT_THAT(takeFatals(),
                ElementsAre(isIllegalCall("::register_manual_shading_correction_settings_client")));
}

// The calibration state of KSEL.

using KselCalibration = SettingsTest;

TEST_F(KselCalibration, TheEngineIsSwitchedToMatchTheStoreAndTheClientIsToldWhateverItAnswers) {
    join(Kind::ksel);
    settle();
    EXPECT_TRUE(engine().ksel().isOn());
    leave();

    // Slot -1 means no calibration, so the date is reported as "undated" even though the date
    // items are filled.
    store({0, -1, 2021, 11, 28, 17, 45});
    responder().treatNext("vorn write ksel on 0", Treatment::fail);
    const auto client = join(Kind::ksel);
    EXPECT_EQ(client->take().back(), "off -1 undated");
    // The failed write leaves the engine on while the client has already been told "off": the
    // store decides what is reported. The next connection repeats the write and succeeds.
    EXPECT_TRUE(engine().ksel().isOn());

    engine().vorn().drop();
    engine().vorn().reconnect();
    EXPECT_EQ(client->take().back(), "off -1 undated");
    EXPECT_FALSE(engine().ksel().isOn());
}

TEST_F(KselCalibration, APerformedCalibrationIsDatedAndReportedInTheNextRun) {
    const auto now = [] { return ToString(toDateTime(boost::posix_time::second_clock::local_time())); };
    store({0, -1});
    const auto client = joinAndWait(Kind::ksel);

    const std::string before = now();
    control->kselCalibrationPerformed(1);
    const Lines update = client->take();
    const xtmi::DateTime date = client->calibrationState.getLastCalibrationDateTime();
    // Dates go down to the minute, and the minute may turn between the two readings, so either one
    // is accepted.
    EXPECT_THAT(update, ElementsAre(testing::AnyOf("on 1 " + before, "on 1 " + now())));
    EXPECT_TRUE(engine().ksel().isOn());
    EXPECT_THAT(stored(), ElementsAre(1, 1, date.getYear(), date.getMonth(), date.getDay(), date.getHours(),
                                      date.getMinutes()));

    // The clients have to leave before the restart; the new run can then know the calibration only
    // from the store.
    leave();
    restart();
    EXPECT_EQ(join(Kind::ksel)->take().back(), update.at(0));
}

TEST_F(KselCalibration, AResetClearsOnlyTheActiveFlag) {
    const auto client = joinAndWait(Kind::ksel);
    client->kselServer->resetKselCalibration();

    EXPECT_THAT(client->take(), ElementsAre("off 3 2021-11-28 17:45"));
    EXPECT_FALSE(engine().ksel().isOn());
    EXPECT_THAT(stored(), ElementsAre(0, 3, 2021, 11, 28, 17, 45));
}

TEST_F(KselCalibration, AResetBeforeAnyCalibrationDoesNotMakeOneUp) {
    // Active but without a slot, so the reset has no slot or date to keep, and the zeros in the
    // date items must not turn into a date.
    store({1, -1});
    joinAndWait(Kind::ksel)->kselServer->resetKselCalibration();
    settle();

    EXPECT_EQ(join(Kind::ksel)->take().back(), "off -1 undated");
}

TEST_F(KselCalibration, NothingChangesWhenTheEngineRefusesOrIsAway) {
    const auto client = joinAndWait(Kind::ksel);
    const Items before = stored();

    responder().treatNext("vorn write ksel on 1", Treatment::fail);
    control->kselCalibrationPerformed(1);
    // A refused request still gets a reply: the unchanged stored state, which tells the client
    // that nothing took effect.
    EXPECT_THAT(client->take(), ElementsAre(storedState));
    responder().treatNext("vorn write ksel on 0", Treatment::fail);
    client->kselServer->resetKselCalibration();
    EXPECT_THAT(client->take(), ElementsAre(storedState));

    engine().accessor().drop();
    settle();
    responder().forgetReceived();
    control->kselCalibrationPerformed(1);
    client->kselServer->resetKselCalibration();
    // Together the two calls bring a single line, and no request reaches the engine while the
    // accessor is away.
    EXPECT_THAT(client->take(), ElementsAre(storedState));
    EXPECT_THAT(responder().received(), IsEmpty());
    EXPECT_EQ(stored(), before);
}

TEST_F(KselCalibration, ARequestThatTheConnectionDoesNotOutlastGivesWayToTheStoredState) {
    const auto client = joinAndWait(Kind::ksel);
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"vorn write ksel on 0", [&] { client->kselServer->resetKselCalibration(); }},
        {"vorn write ksel on 1", [&] { control->kselCalibrationPerformed(1); }},
    };
    const Lines updates = slots + Lines{storedState};
    const std::array<simulator::Channel*, 2> channels = {&engine().accessor(), &engine().vorn()};
    for (simulator::Channel* channel : channels) {
        const bool vorn = channel == channels[1];
        for (const auto& [held, request] : requests) {
            SCOPED_TRACE(testing::Message() << held << ", vorn " << vorn);
            responder().treatNext(held, Treatment::hold);
            request();
            // Without VORN lost, the answer is still overdue after a second loss, which finds none under way.
            for (int loss = 0; loss < 2; ++loss) {
                // Lets the request, or the previous reconnection, take effect before the channel
                // is dropped.
                settle();
                channel->drop();
                channel->reconnect();
            }
            settle();
            ASSERT_TRUE(responder().releaseHeld());

            // Each VORN loss leads to a full set without waiting for the answer, so two losses
            // give 8 lines. After accessor losses the server waits for the overdue answer, and
            // both end in one set of 4.
            EXPECT_EQ(client->take(), vorn ? updates + updates : updates);
            // The store was never changed, so even a reset whose write succeeds late must end with
            // the engine switched on again.
            EXPECT_TRUE(engine().ksel().isOn());
        }
    }
}

}  // namespace
}  // namespace vek::test
