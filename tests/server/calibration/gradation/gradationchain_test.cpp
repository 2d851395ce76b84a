#include "calibration/gradation/autogradationadjustmentprocedureserver.h"
#include "calibration/gradation/autogradationadjustmentstateserver.h"
#include "simulator/gradation.h"
#include "tests/server/calibration/chaintest.h"
#include "tests/support/threadshortage.h"

namespace vek::test {
namespace {

using simulator::fromHex;
using simulator::VornAnswer;
using testing::StartsWith;

constexpr const char* slotFailure = "failedToInquireAutoGradationAdjustmentSlot";
constexpr const char* scannerBased = "slot 2 Silk 120 2020-03-07 08:05";
constexpr const char* sensorBased = "slot 2 Silk 120 2021-11-25 17:40";

constexpr const char* askScanner = "vorn inquire scanner";
constexpr const char* askSensor = "vorn inquire sensor";
constexpr const char* readScannerSlot = "vorn read gradation scanner slot 2";
constexpr const char* readSensorSlot = "vorn read gradation sensor slot 2";
constexpr const char* lookUpMedium = "media inquire gradation slot 2 id 1";

struct GradationClient final : xtmi::IAutoGradationAdjustmentProcedureClient,
                               xtmi::IAutoGradationAdjustmentStateClient {
    void autoGradationAdjustmentProcedureClientRegistered() override { calls.add(__func__); }
    void autoGradationAdjustmentProcedureClientUnregistered() override { calls.add(__func__); }
    void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() override { calls.add(__func__); }
    void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() override {
        calls.add(__func__);
    }
    void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() override { calls.add(__func__); }
    void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() override {
        calls.add(__func__);
    }
    void printingAutoGradationAdjustmentRegistrationReferenceChart() override { calls.add(__func__); }
    void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() override { calls.add(__func__); }
    void scanningAutoGradationAdjustmentRegistrationReferenceChart() override { calls.add(__func__); }
    void failedToScanAutoGradationAdjustmentRegistrationReferenceChart() override { calls.add(__func__); }
    void printingAutoGradationAdjustmentRegistrationTargetChart() override { calls.add(__func__); }
    void failedToPrintAutoGradationAdjustmentRegistrationTargetChart() override { calls.add(__func__); }
    void scanningAutoGradationAdjustmentRegistrationTargetChart() override { calls.add(__func__); }
    void failedToScanAutoGradationAdjustmentRegistrationTargetChart() override { calls.add(__func__); }
    void defaultAutoGradationAdjustmentCalibrationTargetSelected() override { calls.add(__func__); }
    void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() override { calls.add(__func__); }
    void customAutoGradationAdjustmentCalibrationTargetSelected() override { calls.add(__func__); }
    void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() override { calls.add(__func__); }
    void autoGradationAdjustmentLevelSet() override { calls.add(__func__); }
    void failedToSetAutoGradationAdjustmentLevel() override { calls.add(__func__); }
    void autoGradationAdjustmentInitProcedureSet() override { calls.add(__func__); }
    void failedToSetAutoGradationAdjustmentInitProcedure() override { calls.add(__func__); }
    void fullAutoGradationAdjustmentCalibrationStarted() override { calls.add(__func__); }
    void failedToStartFullAutoGradationAdjustmentCalibration() override { calls.add(__func__); }
    void printingAutoGradationAdjustmentCalibrationChart() override { calls.add(__func__); }
    void failedToPrintAutoGradationAdjustmentCalibrationChart() override { calls.add(__func__); }
    void scanningAutoGradationAdjustmentCalibrationChart() override { calls.add(__func__); }
    void failedToScanAutoGradationAdjustmentCalibrationChart() override { calls.add(__func__); }
    void quickAutoGradationAdjustmentStarted() override { calls.add(__func__); }
    void failedToStartQuickAutoGradationAdjustment() override { calls.add(__func__); }

    void autoGradationAdjustmentStateClientRegistered() override { calls.add(__func__); }
    void autoGradationAdjustmentStateClientUnregistered() override { calls.add(__func__); }
    void autoGradationAdjustmentMediumCreated() override { calls.add(__func__); }
    void failedToCreateAutoGradationAdjustmentMedium() override { calls.add(__func__); }
    void autoGradationAdjustmentMediumInUse() override { calls.add(__func__); }
    void failedToUseAutoGradationAdjustmentMedium() override { calls.add(__func__); }
    void autoGradationAdjustmentMediumUnused() override { calls.add(__func__); }
    void failedToUnuseAutoGradationAdjustmentMedium() override { calls.add(__func__); }
    void autoGradationAdjustmentSlotInquired(const xtmi::AutoGradationAdjustmentSlot& slot) override {
        calls.add("slot", summaryOf(slot));
    }
    void failedToInquireAutoGradationAdjustmentSlot() override { calls.add(__func__); }
    void autoGradationAdjustmentMethodEnabledInquired(bool enabled) override {
        calls.add("enabled", enabled);
    }
    void failedToInquireAutoGradationAdjustmentMethodEnabled() override { calls.add(__func__); }

    Calls calls;
};

class GradationChain : public ChainTest {
protected:
    void SetUp() override {
        engine().media().add({"Silk", 120});
        enter();
    }

    void TearDown() override {
        leave();
        // Neither a server nor a session is left to hold the client.
        EXPECT_EQ(client.use_count(), 1);
        EXPECT_THAT(engine().vorn().openSessions(), IsEmpty());
    }

    void enter() {
        procedures = control->getAutoGradationAdjustmentProcedureServer();
        procedures->registerAutoGradationAdjustmentProcedureClient(client);
        EXPECT_THAT(calls(), ElementsAre("autoGradationAdjustmentProcedureClientRegistered"));
        state = control->getAutoGradationAdjustmentStateServer();
        state->registerAutoGradationAdjustmentStateClient(client, "test");
        EXPECT_THAT(calls(), ElementsAre("autoGradationAdjustmentStateClientRegistered"));
    }

    void leave() {
        procedures->unregisterAutoGradationAdjustmentProcedureClient();
        state->unregisterAutoGradationAdjustmentStateClient();
        calls();
    }

    std::vector<std::string> calls() { return client->calls.take(); }

    /// Inquires slot 2. Afterwards, `steps` tells what that took.
    std::vector<std::string> inquire() {
        responder().forgetReceived();
        state->inquireAutoGradationAdjustmentSlot(2);
        return calls();
    }

    std::vector<std::string> steps() { return responder().received(); }

    void fill(std::uint16_t scannerId, std::uint16_t sensorId) {
        engine().gradation().scannerSlots().fill(2, scannerId, "2020-03-07 08:05");
        engine().gradation().sensorSlots().fill(2, sensorId, "2021-11-25 17:40");
    }

    static void allowScanner(bool allowed) {
        persisti::IPersist::Connect()
            ->openObject("EaFeatureiServer")
            ->getItemGroups()
            ->openGroup(165)
            ->writeBoolean(1189, allowed);
    }

    const std::shared_ptr<GradationClient> client = std::make_shared<GradationClient>();
    std::shared_ptr<xtmi::IAutoGradationAdjustmentProcedureServer> procedures;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer> state;
};

TEST_F(GradationChain, EachRequestIsOneMessageAndEndsInItsResultOrItsFailure) {
    inquire();  // The server now knows the engine's devices.
    const auto registrationJob = [](const char* command) { return job(command, "01", "01", "03"); };
    expectExchanges(
        client->calls,
        {
            {[&] {
                 procedures->startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(
                     tray, width, height, orientation);
             },
             registrationJob("F00F"), "fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted",
             "failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis"},
            {[&] {
                 procedures->startFullAutoGradationAdjustmentRegistrationTargetAnalysis(tray, width, height,
                                                                                        orientation, 3);
             },
             registrationJob("F015"), "fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted",
             "failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis"},
            {[&] {
                 procedures->printAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height,
                                                                                    orientation);
             },
             registrationJob("F001"), "printingAutoGradationAdjustmentRegistrationReferenceChart",
             "failedToPrintAutoGradationAdjustmentRegistrationReferenceChart"},
            {[&] {
                 procedures->scanAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height,
                                                                                   orientation);
             },
             registrationJob("F008"), "scanningAutoGradationAdjustmentRegistrationReferenceChart",
             "failedToScanAutoGradationAdjustmentRegistrationReferenceChart"},
            {[&] {
                 procedures->printAutoGradationAdjustmentRegistrationTargetChart(tray, width, height,
                                                                                 orientation, 2);
             },
             registrationJob("F006"), "printingAutoGradationAdjustmentRegistrationTargetChart",
             "failedToPrintAutoGradationAdjustmentRegistrationTargetChart"},
            {[&] {
                 procedures->scanAutoGradationAdjustmentRegistrationTargetChart(tray, width, height,
                                                                                orientation, 2);
             },
             registrationJob("F00D"), "scanningAutoGradationAdjustmentRegistrationTargetChart",
             "failedToScanAutoGradationAdjustmentRegistrationTargetChart"},
            {[&] { procedures->selectDefaultAutoGradationAdjustmentCalibrationTarget(1); },
             "100 3F0: FD FF 08 00 03 00 2C 00 01 00 01 00 00 00 00 00 FE FF 02 00 00 00 00 00 00 00",
             "defaultAutoGradationAdjustmentCalibrationTargetSelected",
             "failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget"},
            {[&] { procedures->selectCustomAutoGradationAdjustmentCalibrationTarget(0, 0x1234); },
             "100 3F0: FD FF 08 00 03 00 2C 00 10 00 01 00 00 00 00 00 FE FF 02 00 00 00 00 00 34 12",
             "customAutoGradationAdjustmentCalibrationTargetSelected",
             "failedToSelectCustomAutoGradationAdjustmentCalibrationTarget"},
            {[&] { procedures->setAutoGradationAdjustmentLevel(1); },
             "100 3F0: FD FF 08 00 01 00 05 00 01 00 45 03 00 00 00 00 FE FF 02 00 00 00 00 00 02 00",
             "autoGradationAdjustmentLevelSet", "failedToSetAutoGradationAdjustmentLevel"},
            {[&] { procedures->setAutoGradationAdjustmentInitProcedure(1); },
             "100 3F0: FD FF 06 00 01 0C 37 00 08 00 00 00 00 00 00 00 FE FF 02 00 00 00 00 00 01 00",
             "autoGradationAdjustmentInitProcedureSet", "failedToSetAutoGradationAdjustmentInitProcedure"},
            {[&] {
                 procedures->startFullAutoGradationAdjustmentCalibration(0, tray, width, height, orientation,
                                                                         7);
             },
             job("70", "07", "01", "01"), "fullAutoGradationAdjustmentCalibrationStarted",
             "failedToStartFullAutoGradationAdjustmentCalibration"},
            {[&] {
                 procedures->printAutoGradationAdjustmentCalibrationChart(4, 1, tray, width, height,
                                                                          orientation, 7);
             },
             job("A", "07", "02", "01"), "printingAutoGradationAdjustmentCalibrationChart",
             "failedToPrintAutoGradationAdjustmentCalibrationChart"},
            {[&] {
                 procedures->scanAutoGradationAdjustmentCalibrationChart(1, 2, tray, width, height,
                                                                         orientation, 7);
             },
             job("B", "07", "05", "01"), "scanningAutoGradationAdjustmentCalibrationChart",
             "failedToScanAutoGradationAdjustmentCalibrationChart"},
            {[&] { procedures->startQuickAutoGradationAdjustment(2); },
             "1B0 71: 01 00 01 00 01 00 00 00 00 00 00 00 01 00 00 00 05 00 00 00 00 00 00 00 00 00 01 00",
             "quickAutoGradationAdjustmentStarted", "failedToStartQuickAutoGradationAdjustment"},
            {[&] { state->inquireAutoGradationAdjustmentSlot(1); },
             "100 2F0: FD FF 08 00 03 00 2C 00 01 00 10 00 00 00 00 00 FF FF 18 00", "slot 1 unused",
             slotFailure},
            {[&] { state->createAutoGradationAdjustmentMedium(silk(), tray, 2); },
             "media create gradation slot 2 tray 11 \"Silk\" 120", "autoGradationAdjustmentMediumCreated",
             "failedToCreateAutoGradationAdjustmentMedium"},
            {[&] { state->useAutoGradationAdjustmentMedium(silk(), tray, 2); },
             "media use gradation slot 2 tray 11 \"Silk\" 120", "autoGradationAdjustmentMediumInUse",
             "failedToUseAutoGradationAdjustmentMedium"},
            {[&] { state->unuseAutoGradationAdjustmentMedium(silk(), tray, 2); },
             "media unuse gradation slot 2 tray 11 \"Silk\" 120", "autoGradationAdjustmentMediumUnused",
             "failedToUnuseAutoGradationAdjustmentMedium"},
        });
}

TEST_F(GradationChain, TheStateServersActiveObjectIsNotNamedAfterItsClass) {
    EXPECT_THAT(platform::activeObjectNames(), Contains("AutoGradationAdjustmentStateStateServer"));
}

TEST_F(GradationChain, LevelAndInitProcedureZeroAreWrittenAsZero) {
    procedures->setAutoGradationAdjustmentLevel(0);
    procedures->setAutoGradationAdjustmentInitProcedure(0);
    settle();
    EXPECT_THAT(responder().received("vorn write"),
                ElementsAre("vorn write gradation level 0", "vorn write gradation init procedure 0"));
}

TEST_F(GradationChain, AWriteWithoutADefinedValueOrPathFailsUnsent) {
    procedures->setAutoGradationAdjustmentLevel(2);
    procedures->setAutoGradationAdjustmentInitProcedure(-1);
    procedures->selectDefaultAutoGradationAdjustmentCalibrationTarget(2);
    procedures->selectCustomAutoGradationAdjustmentCalibrationTarget(-1, 5);

    EXPECT_THAT(calls(), ElementsAre("failedToSetAutoGradationAdjustmentLevel",
                                     "failedToSetAutoGradationAdjustmentInitProcedure",
                                     "failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget",
                                     "failedToSelectCustomAutoGradationAdjustmentCalibrationTarget"));
    EXPECT_THAT(takeFatals(), ElementsAre("Undefined auto gradation adjustment level",
                                          "Undefined auto gradation adjustment init procedure",
                                          "Invalid procedure type 2.", "Invalid procedure type -1."));
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(GradationChain, AnInvalidChartOrSlotIsReportedAndStillSent) {
    inquire();
    takeSent();
    procedures->printAutoGradationAdjustmentCalibrationChart(0, 0, tray, width, height, orientation, 1);
    procedures->scanAutoGradationAdjustmentCalibrationChart(5, 0, tray, width, height, orientation, 1);
    settle();
    state->inquireAutoGradationAdjustmentSlot(4);

    EXPECT_THAT(calls(), ElementsAre("failedToPrintAutoGradationAdjustmentCalibrationChart",
                                     "failedToScanAutoGradationAdjustmentCalibrationChart", slotFailure));
    EXPECT_THAT(takeFatals(), ElementsAre("Illegal chart nr 0", "Illegal chart nr 5", "Invalid slot id 4"));
    EXPECT_THAT(takeSent(), ElementsAre(StartsWith("1B0 0:"), StartsWith("1B0 0:"),
                                        StartsWith("100 2F0: FD FF 06 00 03 00 2C 00 01 00 00 00")));
}

TEST_F(GradationChain, ABuildersReportIsWrittenInThePostedWorkOfTheEngineSideOperation) {
    inquire();
    const struct {
        std::function<void()> request;
        const char* reported;
    } cases[] = {
        {[&] {
             procedures->printAutoGradationAdjustmentCalibrationChart(5, 0, tray, width, height, orientation,
                                                                      1);
         },
         "printAutoGradationAdjustmentCalibrationChart: Illegal chart nr 5"},
        {[&] {
             procedures->scanAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation,
                                                                            4);
         },
         "scanAutoGradationAdjustmentRegistrationTargetChart: Invalid slot id 4"},
        {[&] { procedures->startQuickAutoGradationAdjustment(3); },
         "startQuickAutoGradationAdjustment: Invalid process speed"},
        {[&] { procedures->setAutoGradationAdjustmentLevel(2); },
         "setAutoGradationAdjustmentLevel: Undefined auto gradation adjustment level"},
        {[&] { state->inquireAutoGradationAdjustmentSlot(4); },
         "inquireAutoGradationAdjustmentSlotInfo: Invalid slot id 4"},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.reported);
        given.request();
        EXPECT_THAT(fatalsByOperationOf("AutoGradationAdjustmentServer"), ElementsAre(given.reported));
    }
}

TEST_F(GradationChain, TheMethodIsEnabledOnlyIfAWholeTaggedReplySaysSo) {
    state->inquireAutoGradationAdjustmentMethodEnabled();
    EXPECT_THAT(calls(), ElementsAre("enabled true"));
    EXPECT_THAT(takeSent(),
                ElementsAre("100 2F1: FD FF 08 00 01 00 05 00 01 00 0F 11 00 00 00 00 FF FF 04 00"));

    engine().gradation().setMethodEnabled(false);
    state->inquireAutoGradationAdjustmentMethodEnabled();
    EXPECT_THAT(calls(), ElementsAre("enabled false"));

    responder().treatNext("vorn read", Treatment::fail);
    state->inquireAutoGradationAdjustmentMethodEnabled();
    EXPECT_THAT(calls(), ElementsAre("failedToInquireAutoGradationAdjustmentMethodEnabled"));

    const struct {
        VornAnswer reply;
        const char* outcome;
        std::size_t rejections;
    } cases[] = {
        {VornAnswer(fromHex("FF FF 00 00 01")), "enabled true", 0},
        {VornAnswer(fromHex("FF FF 00 00 02")), "enabled false", 0},
        {VornAnswer(fromHex("FE FF 00 00 01")), "enabled false", 1},
        {VornAnswer({0xFFFF, 1}, 4), "enabled false", 1},
        {VornAnswer({0xFFFF}, 8), "enabled false", 1},
        {VornAnswer(simulator::Bytes()), "enabled false", 1},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        engine().vorn().replyToNext(given.reply);
        state->inquireAutoGradationAdjustmentMethodEnabled();
        EXPECT_THAT(calls(), ElementsAre(given.outcome));
        EXPECT_EQ(takeTraces("FAILED").size(), given.rejections);
    }
}

TEST_F(GradationChain, ASlotIsReadFromTheRecordsOfTheDevicesThatThereAre) {
    enum Scanner { noScanner, scanner, ruledOutScanner };
    constexpr bool sensor = true;
    constexpr bool noSensor = false;
    const struct {
        Scanner scanner;
        bool sensor;
        std::uint16_t scannerId;
        std::uint16_t sensorId;
        const char* outcome;
        std::vector<std::string> reads;
    } cases[] = {
        {scanner, sensor, 1, 1, sensorBased, {readScannerSlot, readSensorSlot, lookUpMedium}},
        {scanner, sensor, 1, 8, slotFailure, {readScannerSlot, readSensorSlot}},
        {scanner, sensor, 0, 1, "slot 2 unused", {readScannerSlot}},
        {scanner, sensor, 1, 0, "slot 2 unused", {readScannerSlot, readSensorSlot}},
        {scanner, noSensor, 1, 8, scannerBased, {readScannerSlot, lookUpMedium}},
        {scanner, noSensor, 8, 1, slotFailure, {readScannerSlot, "media inquire gradation slot 2 id 8"}},
        {noScanner, sensor, 8, 1, sensorBased, {readSensorSlot, lookUpMedium}},
        {noScanner, noSensor, 1, 1, slotFailure, {}},
        {ruledOutScanner, sensor, 8, 1, sensorBased, {readSensorSlot, lookUpMedium}},
        {ruledOutScanner, noSensor, 1, 1, slotFailure, {}},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        leave();
        engine().equipment().setScanner(given.scanner != noScanner);
        engine().equipment().setSensor(given.sensor);
        allowScanner(given.scanner != ruledOutScanner);
        fill(given.scannerId, given.sensorId);
        enter();

        auto firstSteps = given.reads;
        firstSteps.insert(firstSteps.begin(), askSensor);
        if (given.scanner != ruledOutScanner) {
            firstSteps.insert(firstSteps.begin(), askScanner);
        }
        EXPECT_THAT(inquire(), ElementsAre(given.outcome));
        EXPECT_EQ(steps(), firstSteps);
        EXPECT_EQ(takeTraces("Engine does not report configuration").empty(), !given.reads.empty());

        EXPECT_THAT(inquire(), ElementsAre(given.outcome));
        EXPECT_EQ(steps(), given.reads);
        takeTraces();
    }
}

TEST_F(GradationChain, ADeviceThatCouldNotBeInquiredIsLeftOutAndAskedAgain) {
    fill(1, 1);
    responder().treatNext(askScanner, Treatment::fail);
    responder().treatNext(askSensor, Treatment::garble);
    EXPECT_THAT(inquire(), ElementsAre(slotFailure));

    responder().treatNext(askScanner, Treatment::fail);
    EXPECT_THAT(inquire(), ElementsAre(sensorBased));
    EXPECT_THAT(steps(), ElementsAre(askScanner, askSensor, readSensorSlot, lookUpMedium));

    inquire();
    EXPECT_THAT(steps(), ElementsAre(askScanner, askSensor, readScannerSlot, readSensorSlot, lookUpMedium));
    EXPECT_THAT(takeTraces(),
                testing::IsSupersetOf({"Sending vorn inquiry for AGA slot 2.", "AGA data[7]=0x01"}));
}

TEST_F(GradationChain, RegistrationWithBothDevicesFillsTheSlotForThisRunAndTheNext) {
    state->createAutoGradationAdjustmentMedium(silk(), tray, 2);
    settle();
    procedures->scanAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation, 2);
    procedures->startFullAutoGradationAdjustmentRegistrationTargetAnalysis(tray, width, height, orientation,
                                                                           2);
    calls();
    const auto registered = inquire();
    EXPECT_THAT(registered, ElementsAre(StartsWith("slot 2 Silk 120 2")));

    leave();
    restart();
    enter();
    EXPECT_EQ(inquire(), registered);
}

TEST_F(GradationChain, AClientMayLeaveAtAnyStepOfAnInquiry) {
    fill(1, 1);
    for (const char* heldStep : {askScanner, askSensor, readScannerSlot, readSensorSlot, lookUpMedium}) {
        SCOPED_TRACE(heldStep);
        responder().treatNext(heldStep, Treatment::hold);
        inquire();
        leave();
        EXPECT_TRUE(responder().releaseHeld());
        EXPECT_THAT(calls(), IsEmpty());
        enter();
    }
}

TEST_F(GradationChain, TheNextClientGetsNoAnswerThatWasMeantForTheOneBefore) {
    fill(1, 1);
    responder().treatNext(lookUpMedium, Treatment::hold);
    responder().treatNext("media create", Treatment::hold);
    state->createAutoGradationAdjustmentMedium(silk(), tray, 1);
    inquire();
    state->unregisterAutoGradationAdjustmentStateClient();
    settle();
    state->registerAutoGradationAdjustmentStateClient(client, "test");
    calls();

    EXPECT_TRUE(responder().releaseHeld());
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(GradationChain, AClientThatReplacesAnotherGetsOnlyItsOwnAnswers) {
    fill(1, 1);
    // An answer to the first client is on its way at the change in most rounds. In every other round the
    // server knows the engine's devices by then.
    for (int round = 0; round < 20; ++round) {
        if (round % 2 == 0) {
            leave();
            enter();
        }
        const auto next = std::make_shared<GradationClient>();
        state->inquireAutoGradationAdjustmentSlot(1);
        state->registerAutoGradationAdjustmentStateClient(next, "second");
        state->inquireAutoGradationAdjustmentSlot(2);
        ASSERT_THAT(next->calls.take(), testing::UnorderedElementsAre(
                                            "autoGradationAdjustmentStateClientRegistered", sensorBased));
    }
}

TEST_F(GradationChain, AClientMayLeaveBeforeItsRegistrationIsConfirmed) {
    leave();
    state = control->getAutoGradationAdjustmentStateServer();
    state->registerAutoGradationAdjustmentStateClient(client, "test");
    state->unregisterAutoGradationAdjustmentStateClient();

    EXPECT_THAT(calls(), ElementsAre("autoGradationAdjustmentStateClientRegistered",
                                     "autoGradationAdjustmentStateClientUnregistered"));
}

TEST_F(GradationChain, AClientCanLeaveThoughAFactoryHasYieldedNoServer) {
    for (const char* missing : {"AutoGradationAdjustmentServer", "EngineServer"}) {
        for (const bool atOnce : {true, false}) {
            SCOPED_TRACE(testing::Message() << missing << ", at once " << atOnce);
            const ThreadShortage shortage(missing);
            procedures->registerAutoGradationAdjustmentProcedureClient(client);
            state->registerAutoGradationAdjustmentStateClient(client, "test");
            if (!atOnce) {
                settle();
            }
            procedures->unregisterAutoGradationAdjustmentProcedureClient();
            state->unregisterAutoGradationAdjustmentStateClient();

            EXPECT_THAT(calls(), testing::IsSupersetOf({"autoGradationAdjustmentProcedureClientUnregistered",
                                                        "autoGradationAdjustmentStateClientUnregistered"}));
            EXPECT_THAT(takeFatals(), testing::Each(HasSubstr("out of threads")));
        }
    }
}

TEST_F(GradationChain, RequestsBeforeRegistrationAreDropped) {
    const auto newState = control->getAutoGradationAdjustmentStateServer();
    newState->inquireAutoGradationAdjustmentSlot(1);
    newState->inquireAutoGradationAdjustmentMethodEnabled();
    newState->createAutoGradationAdjustmentMedium(silk(), tray, 1);
    newState->unregisterAutoGradationAdjustmentStateClient();
    const auto newProcedures = control->getAutoGradationAdjustmentProcedureServer();
    newProcedures->startQuickAutoGradationAdjustment(0);
    newProcedures->unregisterAutoGradationAdjustmentProcedureClient();

    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(GradationChain, AnAnswerThatWasNotAskedForReachesNoClient) {
    auto& procedureServer = static_cast<AutoGradationAdjustmentProcedureServer&>(*procedures);
    procedureServer.autoGradationAdjustmentMethodEnabledInquired(true);
    procedureServer.failedToInquireAutoGradationAdjustmentSlotInfo();

    auto& stateServer = static_cast<AutoGradationAdjustmentStateServer&>(*state);
    stateServer.abortingProcedure();
    stateServer.sensorOperationalInquired(true);
    mfpi::AutoGradationAdjustmentSlotInfo info;
    info.setMediumId(1);
    stateServer.autoGradationAdjustmentSlotInfoInquired(info);

    EXPECT_THAT(takeFatals(), ElementsAre("Illegal event.", "Illegal event.", "Not implemented.",
                                          "Invalid procedure type."));
    EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace vek::test
