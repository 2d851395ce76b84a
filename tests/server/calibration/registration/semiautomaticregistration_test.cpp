/*
 * Drives the semi-automatic registration server as a client would and compares the callbacks that
 * come back with the messages on the VORN channel and the requests the simulated engine receives.
 * A test registers the fixture's client, makes requests and then takes the recorded lines.
 * Printing and scanning need the VORN channel, while a commit reaches the engine as a separate
 * media request. The later tests hold answers back to pin down what happens when a client leaves
 * or is replaced while work is outstanding.
 */
#include <latch>

#include "simulator/vorn.h"
#include "tests/server/calibration/calibrationtest.h"
#include "tests/server/calibration/engineprocedureclient.h"
#include "vek/xtmi/registrationprocedure.h"

namespace vek::test {
namespace {

using testing::StartsWith;

// Each callback becomes one line, with a separate line for each kind of failure, so a single
// expectation can check both which calls came and their order.
struct RegistrationClient : xtmi::ISemiAutomaticRegistrationProcedureClient, Calls {
    void semiAutomaticRegistrationProcedureClientRegistered() override { add("registered"); }
    void semiAutomaticRegistrationProcedureClientUnregistered() override { add("unregistered"); }
    void printingSemiAutomaticRegistrationMeasurementCharts() override { add("printing"); }
    void failedToPrintSemiAutomaticRegistrationMeasurementCharts() override { add("failed to print"); }
    void scanningSemiAutomaticRegistrationMeasurementChart() override { add("scanning"); }
    void failedToScanSemiAutomaticRegistrationMeasurementChart() override { add("failed to scan"); }
    void mediaRegistrationParametersCommitted() override { add("committed"); }
    void failedToCommitMediaRegistrationParameters() override { add("failed to commit"); }
};

class SemiAutomaticRegistration : public CalibrationTest {
protected:
    // Taking "registered" here empties the record, so later expectations list only what their own
    // requests caused.
    void registerClient() {
        server->registerSemiAutomaticRegistrationProcedureClient(client, "test");
        EXPECT_THAT(client->take(), ElementsAre("registered"));
    }

    void print() { server->printSemiAutomaticRegistrationMeasurementCharts(2, 12, 2970, 4200, 0); }
    void scan(std::int32_t sheet) {
        server->scanSemiAutomaticRegistrationMeasurementChart(sheet, 2, 5, 14, 2000, 1400, 1);
    }
    void makeEveryRequest() {
        print();
        scan(3);
        xtmi::MediaInfo medium;
        medium.setName("Silk");
        medium.setWeight(120);
        server->commitMediaRegistrationParameters(medium, 7);
    }

    // Initialised from `control`, so the base fixture must have it ready by the end of its
    // construction. Not const, because one test gives this reference up.
    std::shared_ptr<xtmi::ISemiAutomaticRegistrationProcedureServer> server =
        control->getSemiAutomaticRegistrationProcedureServer();
    const std::shared_ptr<RegistrationClient> client = std::make_shared<RegistrationClient>();
};

TEST_F(SemiAutomaticRegistration, PrintsAndScansOnTheChannelAndCommitsThroughTheConnector) {
    registerClient();
    makeEveryRequest();

    EXPECT_THAT(client->take(), ElementsAre("printing", "scanning", "committed"));
    const auto messages = engine().vorn().takeMessages();
    // The commit must add no third message. The assertion stops the test before the lines below
    // index a missing one.
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_THAT(toHex(messages[0]),
                StartsWith("1B0 F040: 01 00 02 00 04 00 01 00 01 00 00 00 01 00 00 00 1E 00 00 00 "
                           "00 00 00 00 00 00 01 00"));
    // Numbers are sent low byte first: sheet 3 is 03 00, and the 2000 and 1400 from `scan` are D0
    // 07 (0x07D0) and 78 05 (0x0578).
    EXPECT_THAT(toHex(messages[1]),
                StartsWith("1B0 F04D: 03 00 05 00 0B 00 13 00 00 00 00 00 01 00 00 00 1E 00 00 00 "
                           "D0 07 78 05 00 00 01 00"));
    EXPECT_THAT(responder().received("media"), ElementsAre("media commit \"Silk\" 120 value 7"));
}

TEST_F(SemiAutomaticRegistration, EachRequestHasItsOwnFailure) {
    registerClient();
    // A garbled answer must look to the client just like a refused one.
    for (const Treatment treatment : {Treatment::fail, Treatment::garble}) {
        responder().setPolicy([treatment](const std::string&) { return treatment; });
        makeEveryRequest();
        EXPECT_THAT(client->take(), ElementsAre("failed to print", "failed to scan", "failed to commit"));
    }
}

TEST_F(SemiAutomaticRegistration, RegistersWithoutAConnection) {
    engine().vorn().drop();
    registerClient();
    makeEveryRequest();

    // Only the two requests that use the dropped channel fail; the commit does not depend on it.
    EXPECT_THAT(client->take(), ElementsAre("failed to print", "failed to scan", "committed"));
}

TEST_F(SemiAutomaticRegistration, AnInvalidSheetIsReportedAndStillSent) {
    registerClient();
    scan(11);

    EXPECT_THAT(client->take(), ElementsAre("failed to scan"));
    EXPECT_THAT(takeFatals(), ElementsAre("Invalid sheet nr 11"));
    EXPECT_EQ(engine().vorn().takeMessages().at(0).code, 0xF302U);
}

TEST_F(SemiAutomaticRegistration, AJobsProgressAndItsAbortReachAnEngineProcedureClient) {
    const auto procedures = control->getEngineProcedureServer();
    const auto progress = std::make_shared<EngineProcedureClient>();
    procedures->registerEngineProcedureClient(progress, 0);
    // Discards whatever registering the progress client recorded.
    progress->take();
    registerClient();

    print();
    EXPECT_THAT(progress->take(), ElementsAre("procedureBusy", "procedureCompleted"));

    // Holding the answer keeps the job running, so that the abort finds something to stop.
    responder().treatNext("procedure registration scan", Treatment::hold);
    scan(1);
    EXPECT_THAT(progress->take(), ElementsAre("procedureBusy"));
    procedures->abortProcedure();
    EXPECT_THAT(progress->take(), ElementsAre("abortingProcedure", "procedureFailed"));
    // The late answer of the aborted job must not produce a second ending.
    responder().releaseHeld();
    EXPECT_THAT(progress->take(), IsEmpty());
    procedures->unregisterEngineProcedureClient();
}

TEST_F(SemiAutomaticRegistration, DropsWorkBeforeRegistrationAndAnswersAfterItHasGone) {
    makeEveryRequest();
    server->unregisterSemiAutomaticRegistrationProcedureClient();
    settle();
    EXPECT_THAT(responder().received(), IsEmpty());

    registerClient();
    responder().setPolicy([](const std::string&) { return Treatment::hold; });
    makeEveryRequest();
    // Moving the fixture's reference out lets the server go away once the call is done; the checks
    // below look for its closed session and its missing thread.
    std::exchange(server, nullptr)->unregisterSemiAutomaticRegistrationProcedureClient();
    EXPECT_THAT(client->take(), ElementsAre("unregistered"));
    EXPECT_THAT(responder().received("vorn close"),
                ElementsAre("vorn close SemiAutomaticRegistrationProcedureServer"));
    EXPECT_THAT(platform::activeObjectNames(), Not(Contains("SemiAutomaticRegistrationProcedureServer")));

    // True shows that answers really were outstanding, so the silence that follows means
    // something.
    EXPECT_TRUE(responder().releaseHeld());
    EXPECT_THAT(client->take(), IsEmpty());
}

TEST_F(SemiAutomaticRegistration, TheNextClientGetsNoAnswerThatWasMeantForTheOneBefore) {
    registerClient();
    responder().setPolicy([](const std::string&) { return Treatment::hold; });
    makeEveryRequest();
    server->unregisterSemiAutomaticRegistrationProcedureClient();
    client->take();
    // The same client object registers again, so a stale answer would show up in its record.
    registerClient();

    EXPECT_TRUE(responder().releaseHeld());
    EXPECT_THAT(client->take(), IsEmpty());
}

TEST_F(SemiAutomaticRegistration, AnAnswerThatIsQueuedBeforeAChangeOfClientsGoesToTheOneWhoAsked) {
    const auto next = std::make_shared<RegistrationClient>();
    registerClient();
    responder().treatNext("media commit", Treatment::hold);
    server->commitMediaRegistrationParameters({}, 7);

    // The latch makes the order certain: the commit's answer is given before the clients change.
    // Without it, the unregistration could overtake the answer and "committed" might be lost.
    std::latch answered(1);
    client->duringNext([&] {
        responder().releaseHeld();
        responder().post([&] { answered.count_down(); });
        answered.wait();
        server->unregisterSemiAutomaticRegistrationProcedureClient();
        server->registerSemiAutomaticRegistrationProcedureClient(next, "test");
    });
    // The "printing" callback is the one that runs the code above.
    print();

    EXPECT_THAT(client->take(), ElementsAre("printing", "committed", "unregistered"));
    EXPECT_THAT(next->take(), ElementsAre("registered"));
}

}  // namespace
}  // namespace vek::test
