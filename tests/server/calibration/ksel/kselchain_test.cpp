#include "calibration/ksel/kselprocedureserver.h"
#include "calibration/ksel/kselstateserver.h"
#include "simulator/ksel.h"
#include "tests/server/calibration/chaintest.h"
#include "tests/support/threadshortage.h"

namespace vek::test {
namespace {

using simulator::VornAnswer;
using testing::StartsWith;

struct KselClient final : xtmi::IKselProcedureClient, xtmi::IKselStateClient {
    void kselProcedureClientRegistered() override { calls.add(__func__); }
    void kselProcedureClientUnregistered() override { calls.add(__func__); }
    void printingKselRegistrationChart() override { calls.add(__func__); }
    void failedToPrintKselRegistrationChart() override { calls.add(__func__); }
    void scanningKselRegistrationChart() override { calls.add(__func__); }
    void failedToScanKselRegistrationChart() override { calls.add(__func__); }
    void kselCalibrationSlotSelected() override { calls.add(__func__); }
    void failedToSelectKselCalibrationSlot() override { calls.add(__func__); }
    void printingKselCalibrationChart() override { calls.add(__func__); }
    void failedToPrintKselCalibrationChart() override { calls.add(__func__); }
    void scanningKselCalibrationChart() override { calls.add(__func__); }
    void failedToScanKselCalibrationChart() override { calls.add(__func__); }
    void automaticKselRegistrationStarted() override { calls.add(__func__); }
    void failedToStartAutomaticKselRegistration() override { calls.add(__func__); }
    void automaticKselCalibrationStarted() override { calls.add(__func__); }
    void failedToStartAutomaticKselCalibration() override { calls.add(__func__); }

    void kselStateClientRegistered() override { calls.add(__func__); }
    void kselStateClientUnregistered() override { calls.add(__func__); }
    void kselTurnedOff() override { calls.add(__func__); }
    void failedToTurnOffKsel() override { calls.add(__func__); }
    void kselTurnedOn() override { calls.add(__func__); }
    void failedToTurnOnKsel() override { calls.add(__func__); }
    void kselMediumCreated() override { calls.add(__func__); }
    void failedToCreateKselMedium() override { calls.add(__func__); }
    void kselMediumInUse() override { calls.add(__func__); }
    void failedToUseKselMedium() override { calls.add(__func__); }
    void kselMediumUnused() override { calls.add(__func__); }
    void failedToUnuseKselMedium() override { calls.add(__func__); }
    void kselSlotInquired(const xtmi::KselSlot& slot) override { calls.add("slot", summaryOf(slot)); }
    void failedToInquireKselSlot() override { calls.add(__func__); }

    Calls calls;
};

class KselChain : public ChainTest {
protected:
    void SetUp() override { enter(); }

    void TearDown() override {
        leave();
        // Neither a server nor a session is left to hold the client.
        EXPECT_EQ(client.use_count(), 1);
        EXPECT_THAT(engine().vorn().openSessions(), IsEmpty());
    }

    void enter() {
        procedures = control->getKselProcedureServer();
        procedures->registerKselProcedureClient(client);
        EXPECT_THAT(calls(), ElementsAre("kselProcedureClientRegistered"));
        state = control->getKselStateServer();
        state->registerKselStateClient(client, "test");
        EXPECT_THAT(calls(), ElementsAre("kselStateClientRegistered"));
    }

    void leave() {
        procedures->unregisterKselProcedureClient();
        state->unregisterKselStateClient();
        settle();
    }

    std::vector<std::string> calls() { return client->calls.take(); }

    std::vector<std::string> inquire(std::int32_t slot) {
        state->inquireKselSlot(slot);
        return calls();
    }

    void fill(std::int32_t slot, const SlotMedium& medium) {
        engine().ksel().slots().fill(slot, engine().media().add(medium), "2019/04/30 09:15");
    }

    const std::shared_ptr<KselClient> client = std::make_shared<KselClient>();
    std::shared_ptr<xtmi::IKselProcedureServer> procedures;
    std::shared_ptr<xtmi::IKselStateServer> state;
};

TEST_F(KselChain, EachRequestIsOneMessageAndEndsInItsResultOrItsFailure) {
    const auto kselJob = [](const char* command) { return job(command, "01", "14", "02"); };
    expectExchanges(
        client->calls,
        {
            {[&] { procedures->printKselRegistrationChart(tray, width, height, orientation, 2); },
             kselJob("F022"), "printingKselRegistrationChart", "failedToPrintKselRegistrationChart"},
            {[&] { procedures->scanKselRegistrationChart(tray, width, height, orientation, 2); },
             kselJob("F027"), "scanningKselRegistrationChart", "failedToScanKselRegistrationChart"},
            {[&] { procedures->selectKselCalibrationSlot(2); },
             "100 3F0: FD FF 06 00 03 00 2D 00 03 00 00 00 00 00 00 00 FE FF 02 00 00 00 00 00 02 00",
             "kselCalibrationSlotSelected", "failedToSelectKselCalibrationSlot"},
            {[&] { procedures->printKselCalibrationChart(tray, width, height, orientation); },
             kselJob("F020"), "printingKselCalibrationChart", "failedToPrintKselCalibrationChart"},
            {[&] { procedures->scanKselCalibrationChart(tray, width, height, orientation); }, kselJob("F025"),
             "scanningKselCalibrationChart", "failedToScanKselCalibrationChart"},
            {[&] { procedures->startAutomaticKselRegistration(tray, width, height, orientation, 3); },
             kselJob("F02D"), "automaticKselRegistrationStarted", "failedToStartAutomaticKselRegistration"},
            {[&] { procedures->startAutomaticKselCalibration(tray, width, height, orientation); },
             kselJob("F02A"), "automaticKselCalibrationStarted", "failedToStartAutomaticKselCalibration"},
            {[&] { state->turnOffKsel(); },
             "100 3F0: FD FF 06 00 03 00 2D 00 02 00 00 00 00 00 00 00 FE FF 02 00 00 00 00 00 00 00",
             "kselTurnedOff", "failedToTurnOffKsel"},
            {[&] { state->turnOnKsel(); },
             "100 3F0: FD FF 06 00 03 00 2D 00 02 00 00 00 00 00 00 00 FE FF 02 00 00 00 00 00 01 00",
             "kselTurnedOn", "failedToTurnOnKsel"},
            {[&] { state->inquireKselSlot(1); },
             "100 2F0: FD FF 06 00 03 00 2D 00 10 00 00 00 00 00 00 00 FF FF 18 00", "slot 1 unused",
             "failedToInquireKselSlot"},
            {[&] { state->createKselMedium(silk(), tray, 2); },
             "media create ksel slot 2 tray 11 \"Silk\" 120", "kselMediumCreated",
             "failedToCreateKselMedium"},
            {[&] { state->useKselMedium(silk(), tray, 2); }, "media use ksel slot 2 tray 11 \"Silk\" 120",
             "kselMediumInUse", "failedToUseKselMedium"},
            {[&] { state->unuseKselMedium(silk(), tray, 2); }, "media unuse ksel slot 2 tray 11 \"Silk\" 120",
             "kselMediumUnused", "failedToUnuseKselMedium"},
        });
    EXPECT_EQ(engine().ksel().calibratedSlot(), 2);
    EXPECT_TRUE(engine().ksel().isOn());
}

TEST_F(KselChain, AnyReplyToAWriteIsASuccess) {
    engine().vorn().replyToNext(VornAnswer(simulator::Bytes(2)));
    state->turnOnKsel();
    EXPECT_THAT(calls(), ElementsAre("kselTurnedOn"));
}

TEST_F(KselChain, ARegistrationFillsItsSlotForThisRunAndTheNext) {
    state->createKselMedium(silk(), tray, 2);
    settle();
    procedures->scanKselRegistrationChart(tray, width, height, orientation, 2);
    calls();
    const auto registered = inquire(2);
    EXPECT_THAT(registered, ElementsAre(testing::MatchesRegex("slot 2 Silk 120 2...-..-.. ..:..")));

    leave();
    calls();
    restart();
    enter();
    EXPECT_EQ(inquire(2), registered);
    EXPECT_THAT(inquire(3), ElementsAre("slot 3 unused"));
}

TEST_F(KselChain, AnAutomaticRegistrationForAnInvalidSlotSparesSlotOne) {
    for (const std::int32_t slot : {0, 4}) {
        procedures->startAutomaticKselRegistration(tray, width, height, orientation, slot);
        EXPECT_THAT(calls(), ElementsAre("failedToStartAutomaticKselRegistration"));
    }
    EXPECT_THAT(takeFatals(), ElementsAre("Invalid slot index 0.", "Invalid slot index 4."));
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(KselChain, OtherRequestsWithAnInvalidSlotOrTrayAreStillSent) {
    procedures->printKselRegistrationChart(tray, width, height, orientation, 4);
    procedures->printKselRegistrationChart(3, width, height, orientation, 1);
    settle();
    state->inquireKselSlot(4);

    EXPECT_THAT(takeFatals(),
                ElementsAre("Invalid slot index 4.", "Tray not supported", "Invalid slot id 4"));
    EXPECT_THAT(takeSent(), ElementsAre(StartsWith("1B0 0:"), StartsWith("1B0 F021: 01 00 01 00 01 00"),
                                        StartsWith("100 2F0: FD FF 06 00 03 00 2D 00 04 00")));
}

TEST_F(KselChain, ABuildersReportIsWrittenInThePostedWorkOfTheEngineSideOperation) {
    const struct {
        std::function<void()> request;
        const char* reported;
    } cases[] = {
        {[&] { procedures->printKselRegistrationChart(tray, width, height, orientation, 4); },
         "printKselRegistrationChart: Invalid slot index 4."},
        {[&] { procedures->scanKselCalibrationChart(3, width, height, orientation); },
         "scanKselCalibrationChart: Tray not supported"},
        {[&] { procedures->startAutomaticKselRegistration(tray, width, height, orientation, 0); },
         "startAutomaticKselRegistration: Invalid slot index 0."},
        {[&] { state->inquireKselSlot(4); }, "inquireKselSlotInfo: Invalid slot id 4"},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.reported);
        given.request();
        EXPECT_THAT(fatalsByOperationOf("KselServer"), ElementsAre(given.reported));
    }
}

TEST_F(KselChain, OverlappingInquiriesEachGetTheirOwnSlotAndMediumInTheOrderAsked) {
    fill(1, {"Silk", 120});
    fill(3, {std::nullopt, 80});
    responder().treatNext("media inquire", Treatment::hold);
    responder().treatNext("vorn read", Treatment::fail, /*skip=*/1);
    for (const std::int32_t slot : {1, 1, 3, 2}) {
        state->inquireKselSlot(slot);
    }
    EXPECT_THAT(calls(), IsEmpty());
    responder().releaseHeld();

    EXPECT_THAT(calls(), ElementsAre("slot 1 Silk 120 2019-04-30 09:15", "failedToInquireKselSlot",
                                     "slot 3  80 2019-04-30 09:15", "slot 2 unused"));
    EXPECT_THAT(responder().received("media"),
                ElementsAre("media inquire ksel slot 1 id 1", "media inquire ksel slot 3 id 2"));
}

TEST_F(KselChain, ASlotWhoseMediumIsNotKnownFails) {
    engine().ksel().slots().fill(1, 258);
    EXPECT_THAT(inquire(1), ElementsAre("failedToInquireKselSlot"));
    EXPECT_THAT(responder().received("media"), ElementsAre("media inquire ksel slot 1 id 258"));
}

TEST_F(KselChain, DecodesSlotRepliesWhateverTheyHold) {
    engine().media().add({"Silk", 120});
    const auto reply = [](char id, const std::string& date) {
        const std::string bytes = "head.." + std::string{'\0', id} + date;
        return VornAnswer(simulator::Bytes(bytes.begin(), bytes.end()));
    };
    const struct {
        VornAnswer reply;
        std::string outcome;
        std::size_t tracedBytes;
        std::vector<std::string> repairs;
    } cases[] = {
        {reply(1, "2019x12x31x23x59 and more"), "slot 1 Silk 120 2019-12-31 23:59", 24, {}},
        {reply(1, "20O9/99/3: 09:/5"),
         "slot 1 Silk 120 2009-99-30 09:05",
         24,
         {"Unexpected byte 0x4f received, 'repairing' using 0.",
          "Unexpected byte 0x3a received, 'repairing' using 0.",
          "Unexpected byte 0x2f received, 'repairing' using 0."}},
        {reply(0, "not a date at all"), "slot 1 unused", 24, {}},
        {reply(1, "2019/04/30 09:1"), "failedToInquireKselSlot", 0, {}},
        {VornAnswer(std::vector<std::uint32_t>(5), 24), "failedToInquireKselSlot", 0, {}},
        {VornAnswer(std::vector<std::uint32_t>(6), -1), "failedToInquireKselSlot", 0, {}},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        engine().vorn().replyToNext(given.reply);
        EXPECT_THAT(inquire(1), ElementsAre(given.outcome));

        auto traces = takeTraces();
        EXPECT_THAT(traces, testing::IsSupersetOf({"Sending vorn inquiry for KSEL slot 1.",
                                                   "Sent vorn inquiry for KSEL slot 1."}));
        EXPECT_THAT(traces, Contains(StartsWith("Received data size (in bytes): ")));
        EXPECT_THAT(traces, Contains(StartsWith("KSEL data[")).Times(given.tracedBytes));
        std::erase_if(traces, [](const std::string& text) { return !text.starts_with("Unexpected"); });
        EXPECT_EQ(traces, given.repairs);
    }
}

TEST_F(KselChain, AnAnswerForAClientWhoHasLeftIsNotTakenForTheNextClients) {
    fill(1, {"Silk", 120});
    fill(2, {"Card", 250});
    for (const char* heldStep : {"vorn read", "media inquire"}) {
        SCOPED_TRACE(heldStep);
        responder().treatNext(heldStep, Treatment::hold);
        responder().treatNext("media use", Treatment::hold);
        state->useKselMedium(silk(), tray, 1);
        inquire(1);
        inquire(3);
        state->unregisterKselStateClient();
        EXPECT_THAT(calls(), ElementsAre("kselStateClientUnregistered"));
        state->registerKselStateClient(client, "test");
        calls();

        EXPECT_THAT(inquire(2), ElementsAre("slot 2 Card 250 2019-04-30 09:15")) << "It waits for nobody";

        // The late answers come while the new client waits for a medium of its own.
        responder().treatNext("media inquire", Treatment::hold);
        inquire(2);
        responder().releaseHeld();
        EXPECT_THAT(calls(), ElementsAre("slot 2 Card 250 2019-04-30 09:15"));
    }
}

TEST_F(KselChain, AClientThatReplacesAnotherGetsOnlyItsOwnAnswers) {
    fill(1, {"Silk", 120});
    fill(2, {"Card", 250});
    // An answer to the first client is on its way at the change in most rounds.
    for (int round = 0; round < 20; ++round) {
        const auto next = std::make_shared<KselClient>();
        state->registerKselStateClient(client, "first");
        state->turnOnKsel();
        state->inquireKselSlot(1);
        state->registerKselStateClient(next, "second");
        state->inquireKselSlot(2);
        ASSERT_THAT(next->calls.take(),
                    ElementsAre("kselStateClientRegistered", "slot 2 Card 250 2019-04-30 09:15"));

        procedures->registerKselProcedureClient(client);
        procedures->selectKselCalibrationSlot(1);
        procedures->registerKselProcedureClient(next);
        ASSERT_THAT(next->calls.take(), ElementsAre("kselProcedureClientRegistered"));
    }
}

TEST_F(KselChain, AClientCanLeaveThoughTheFactoryHasYieldedNoServer) {
    for (const char* missing : {"MfpServer", "KselServer"}) {
        SCOPED_TRACE(missing);
        const ThreadShortage shortage(missing);
        procedures->registerKselProcedureClient(client);
        state->registerKselStateClient(client, "test");
        responder().forgetReceived();
        state->turnOnKsel();
        procedures->selectKselCalibrationSlot(1);
        settle();
        EXPECT_THAT(responder().received(), IsEmpty()) << "The earlier engine-side servers are let go";
        leave();

        EXPECT_THAT(calls(), testing::UnorderedElementsAre("kselProcedureClientUnregistered",
                                                           "kselStateClientUnregistered"));
        EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("out of threads"), HasSubstr("out of threads")));
    }
}

TEST_F(KselChain, WithoutAClientRequestsAndAnswersAreDropped) {
    responder().treatNext("media", Treatment::hold);
    responder().treatNext("vorn write", Treatment::hold);
    state->useKselMedium(silk(), tray, 1);
    procedures->selectKselCalibrationSlot(1);
    takeSent();
    leave();
    EXPECT_THAT(calls(), testing::UnorderedElementsAre("kselProcedureClientUnregistered",
                                                       "kselStateClientUnregistered"));

    state->turnOnKsel();
    state->inquireKselSlot(1);
    state->createKselMedium(silk(), tray, 1);
    procedures->printKselCalibrationChart(tray, width, height, orientation);
    EXPECT_THAT(takeSent(), IsEmpty());

    const std::weak_ptr formerState = std::exchange(state, control->getKselStateServer());
    EXPECT_TRUE(formerState.expired());
    responder().releaseHeld();
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(KselChain, AnAnswerToAnotherServersRequestIsIllegal) {
    std::static_pointer_cast<KselProcedureServer>(procedures)->kselSlotInfoInquired({});
    std::static_pointer_cast<KselStateServer>(state)->scanningKselCalibrationChart();

    EXPECT_THAT(takeFatals(), ElementsAre("Illegal event.", "Illegal event."));
    EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace vek::test
