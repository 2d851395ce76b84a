/*
 * Tests the engine procedure server between a recording client and the simulated engine. Requests
 * go down through an engine server to the command channel; answers, events and connection changes
 * come back up as client calls. Registration opens both channels and unregistration closes them,
 * so a test registers, acts, and then compares the calls taken from the client in their order.
 */
#include "engine/iengineserver.h"
#include "engine/imfpserver.h"
#include "simulator/accessor.h"
#include "simulator/equipment.h"
#include "simulator/procedures.h"
#include "tests/server/calibration/calibrationtest.h"
#include "tests/server/calibration/engineprocedureclient.h"
#include "tests/support/threadshortage.h"

namespace vek::test {
namespace {

using simulator::Bytes;
using simulator::fromHex;
using simulator::VornAnswer;
using testing::AnyOf;
using testing::IsSupersetOf;

class EngineProcedure : public CalibrationTest {
protected:
    void TearDown() override {
        if (server) {
            server->unregisterEngineProcedureClient();
        }
        CalibrationTest::TearDown();
    }

    // Discards the calls and request lines of the registration itself, so that a test sees only
    // what follows.
    void registerClient() {
        server->registerEngineProcedureClient(client, 0);
        client->take();
        responder().forgetReceived();
    }

    // The tests expect the answers in this order.
    void makeEveryRequest() {
        server->inquireScannerInfo();
        server->inquireSensorInfo();
        server->inquireSensorOperational();
        server->abortProcedure();
    }

    void unregisterAndLetGo() {
        // The exchange empties the member, and the temporary drops the test's last reference at
        // the end of this statement. The checks below need that, and `TearDown` then finds nothing
        // to unregister.
        std::exchange(server, nullptr)->unregisterEngineProcedureClient();
        EXPECT_THAT(client->take(), ElementsAre("engineProcedureClientUnregistered"));
        EXPECT_THAT(platform::activeObjectNames(),
                    Not(Contains(AnyOf("EngineProcedureServer", "MfpServer", "EngineServer"))));
        // Only the fixture's own pointer is left. A reference cycle or a forgotten callback would
        // make the count higher.
        EXPECT_EQ(client.use_count(), 1);
    }

    simulator::Vorn& vorn() { return engine().vorn(); }

    std::shared_ptr<xtmi::IEngineProcedureServer> server = control->getEngineProcedureServer();
    const std::shared_ptr<EngineProcedureClient> client = std::make_shared<EngineProcedureClient>();
};

TEST_F(EngineProcedure, HoldsBothSessionsFromRegistrationToUnregistration) {
    server->registerEngineProcedureClient(client, 0);
    EXPECT_THAT(client->take(),
                ElementsAre("engineProcedureClientRegistered", "connectedToAccessor", "connectedToVorn"));
    EXPECT_THAT(platform::activeObjectNames(), IsSupersetOf({"EngineProcedureServer", "EngineServer"}));

    unregisterAndLetGo();
    EXPECT_THAT(
        responder().received(),
        ElementsAre("accessor open EngineServer", "vorn open EngineServer", "vorn subscribe 651 EngineServer",
                    "vorn subscribe 0 EngineServer", "vorn subscribe 728 EngineServer",
                    "vorn subscribe 434 EngineServer", "vorn unsubscribe EngineServer",
                    "vorn close EngineServer", "accessor close EngineServer"));
}

TEST_F(EngineProcedure, DropsRequestsWhileNoClientIsRegistered) {
    makeEveryRequest();
    server->unregisterEngineProcedureClient();
    registerClient();
    server->unregisterEngineProcedureClient();
    makeEveryRequest();
    server->unregisterEngineProcedureClient();

    // Only the middle unregistration had a client to tell. The first and last find none, and
    // neither round of requests reaches the engine.
    EXPECT_THAT(client->take(), ElementsAre("engineProcedureClientUnregistered"));
    EXPECT_THAT(vorn().takeMessages(), IsEmpty());
}

TEST_F(EngineProcedure, AsksTheEngineAndPassesOnItsAnswers) {
    // Makes the sensor's answer differ from the other two, so that a mix-up between the answers
    // would show.
    engine().equipment().setSensor(false);
    registerClient();
    makeEveryRequest();

    EXPECT_THAT(client->take(), ElementsAre("scannerInfoInquired true", "sensorInfoInquired false",
                                            "sensorOperationalInquired true", "abortingProcedure"));
    const auto sends = [](const char* hex) {
        return testing::ResultOf([](const auto& message) { return toHex(message); }, hex);
    };
    // The last two bytes are the data item, low byte first: 8B 02 is 0x28B, or 651, and D8 02 is
    // 0x2D8, or 728. These are the items subscribed to at registration.
    EXPECT_THAT(
        vorn().takeMessages(),
        ElementsAre(sends("100 2F7: 00 00 00 00 02 00 8B 02"), sends("100 2F7: 00 00 00 00 02 00 00 00"),
                    sends("100 2F7: 00 00 00 00 02 00 D8 02"), sends("1B0 100:")));
}

TEST_F(EngineProcedure, AFailedOrDamagedAnswerIsTheRequestsFailure) {
    registerClient();
    for (const Treatment treatment : {Treatment::fail, Treatment::garble}) {
        // A policy holds for every request until it is replaced, so all four meet the same
        // treatment. Registering beforehand keeps the opening of the channels out of it.
        responder().setPolicy([treatment](const std::string&) { return treatment; });
        makeEveryRequest();
        EXPECT_THAT(client->take(),
                    ElementsAre("failedToInquireScannerInfo", "failedToInquireSensorInfo",
                                "failedToInquireSensorOperational", "failedToAbortProcedure"));
    }
}

TEST_F(EngineProcedure, FollowsTheConnectionOfBothChannels) {
    registerClient();
    vorn().drop();
    engine().accessor().drop();
    EXPECT_THAT(client->take(), ElementsAre("disconnectedFromVorn", "disconnectedFromAccessor"));
    EXPECT_THAT(responder().received("accessor"), ElementsAre("accessor confirm EngineServer"));

    server->abortProcedure();
    // Announcing the same disconnection again must be confirmed again, hence two lines in all, but
    // the client is not told a second time.
    engine().accessor().announce();
    EXPECT_THAT(client->take(), ElementsAre("failedToAbortProcedure"));
    EXPECT_THAT(responder().received("accessor confirm"), testing::SizeIs(2));

    engine().accessor().reconnect();
    vorn().reconnect();
    EXPECT_THAT(client->take(), ElementsAre("connectedToAccessor", "connectedToVorn"));
}

TEST_F(EngineProcedure, AnEngineServerWithoutAClientStillConfirmsADisconnection) {
    const auto engineServer = mfpi::IMfpServer::Connect()->newEngineServer();
    engineServer->registerEngineClient(nullptr);
    // The registration must have taken effect before the channel drops, or there would be no
    // session to confirm it.
    settle();
    engine().accessor().drop();
    settle();

    EXPECT_THAT(responder().received("accessor confirm"), ElementsAre("accessor confirm EngineServer"));
}

TEST_F(EngineProcedure, PassesOnTheEventsThatItCanDecode) {
    registerClient();
    // None of these three has the right amount of data: five and three bytes where the next test's
    // readable events have four, and a single element given with the length 28. They must cause no
    // call, so the three calls below come from the equipment changes.
    vorn().emit(651, Bytes(5));
    vorn().emit(0, VornAnswer({0}, 28, 0));
    vorn().emit(728, Bytes(3));
    engine().equipment().setScanner(false);
    engine().equipment().setSensor(true);
    engine().equipment().setSensorOperational(false);

    EXPECT_THAT(client->take(),
                ElementsAre("scannerInfo false", "sensorInfo true", "sensorOperational false"));
}

TEST_F(EngineProcedure, AnEventOfTheWrongDataItemIsReportedAndStillDecoded) {
    registerClient();
    // The item is off by one, 650 or 0x28A instead of 651. The mismatch is written as a fatal
    // entry, yet the data is read as the subscribed item's.
    vorn().emit(651, VornAnswer(fromHex("00 00 01 00"), 650));
    vorn().emit(0, VornAnswer(Bytes(28), 1));
    vorn().emit(728, VornAnswer(Bytes(4), 2));

    EXPECT_THAT(client->take(),
                ElementsAre("scannerInfo true", "sensorInfo false", "sensorOperational true"));
    EXPECT_THAT(takeFatals(),
                ElementsAre("suid == 0x28a != YS_SUID_SCANCAPA", "suid == 0x1 != YS_SUID_DEVMODEL",
                            "suid == 0x2 != YS_SUID_RCSTATUS"));
}

TEST_F(EngineProcedure, TranslatesAdjustEvents) {
    // The rows probe the edges of each range. With 02 00 in bytes 8 and 9, the next value asks for
    // a print from 0x20 to 0x22 and for a scan from 0x23 to 0x26, while 0x1F and 0x27 cause no
    // call. Both bytes of the kind count: 04 00 is busy, 04 01 is nothing. The last two rows
    // differ only in where 0F 29 stands, which decides the reason.
    const struct {
        const char* head;
        std::vector<std::string> calls;
    } cases[] = {
        {"FF FF FF FF 07 07 07 07 01 00 01 00", {"procedureCompleted"}},
        {"FF FF FF FF 00 00 00 00 01 00 02 00", {"procedureFailed"}},
        {"FE FF FF FF 00 00 00 00 01 00 01 00", {}},
        {"00 00 00 00 00 00 00 00 02 00 1F 00", {}},
        {"00 00 00 00 00 00 00 00 02 00 20 00", {"awaitingChartPrint 2"}},
        {"00 00 00 00 00 00 00 00 02 00 22 00", {"awaitingChartPrint 4"}},
        {"00 00 00 00 00 00 00 00 02 00 23 00", {"awaitingChartScan 1"}},
        {"00 00 00 00 00 00 00 00 02 00 26 00", {"awaitingChartScan 4"}},
        {"00 00 00 00 00 00 00 00 02 00 27 00", {}},
        {"FF FF FF FF 00 00 00 00 03 00 01 00", {}},
        {"00 00 00 00 00 00 00 00 04 00 00 00", {"procedureBusy"}},
        {"00 00 00 00 00 00 00 00 04 01 00 00", {}},
        {"00 00 00 00 00 00 00 00 05 00 00 00 0F 29", {"procedureSuspended 0"}},
        {"00 00 00 00 00 00 00 00 05 00 0F 29 00 00", {"procedureSuspended 1"}},
    };
    registerClient();
    for (const auto& test : cases) {
        Bytes event = fromHex(test.head);
        // Fills the head up with zeros to the 20 bytes that an event must have.
        event.resize(20);
        vorn().emit(434, event);
        EXPECT_EQ(client->take(), test.calls) << test.head;
    }

    // The same busy event as in the table, but once with the length 21 and once with three words,
    // 12 bytes, given as 20. Either must be dropped.
    constexpr std::uint32_t busy = 4;
    vorn().emit(434, VornAnswer({0, 0, busy, 0, 0, 0}, 21, 434));
    vorn().emit(434, VornAnswer({0, 0, busy}, 20, 434));
    EXPECT_THAT(client->take(), IsEmpty());
}

TEST_F(EngineProcedure, ASecondRegistrationEndsTheFirstEngineServer) {
    const auto first = std::make_shared<EngineProcedureClient>();
    server->registerEngineProcedureClient(first, 0);
    first->take();
    registerClient();

    // The report reaches the second client alone. The first hears nothing at all, not even that it
    // was unregistered.
    engine().procedures().report(simulator::Progress::completed());
    EXPECT_THAT(client->take(), ElementsAre("procedureCompleted"));
    EXPECT_THAT(first->take(), IsEmpty());
    // Also proves that the first engine server is gone, since no object of that name may remain.
    unregisterAndLetGo();
}

TEST_F(EngineProcedure, AClientCanLeaveThoughTheFactoryHasYieldedNoServer) {
    // Leaves the registration without an engine server; the client must still get its call on
    // unregistering.
    const ThreadShortage shortage("EngineServer");
    server->registerEngineProcedureClient(client, 0);
    EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("out of threads")));
    unregisterAndLetGo();
}

/// A command channel that keeps all that it is given, so that it can call back much too late.
struct TardyVorn : vorni::IVorn, vorni::ISession, std::enable_shared_from_this<TardyVorn> {
    std::shared_ptr<vorni::ISession> openSession(std::shared_ptr<vorni::ISessionClient> client,
                                                 const std::string&) override {
        // Each kept call owns the object that it will call, so that object outlives the session.
        // `unregisterAndLetGo` passes only if these objects do not in turn keep the servers alive.
        lateCalls.emplace_back([client] { client->disconnected(); });
        // Serves as its own session, which works only while a `shared_ptr` owns this object;
        // otherwise `shared_from_this` throws.
        return shared_from_this();
    }
    void sendMessage(std::uint32_t, std::uint32_t, std::uint32_t, const std::vector<std::uint32_t>&,
                     std::shared_ptr<vorni::IMessageResult> result) override {
        lateCalls.emplace_back([result] { result->replyReceived(std::make_shared<VornAnswer>(Bytes(12))); });
    }
    void subscribe(std::shared_ptr<vorni::IEventClient> client, std::uint32_t item) override {
        lateCalls.emplace_back([=] { client->eventReceived(std::make_shared<VornAnswer>(Bytes(4), item)); });
    }
    // Ending the session forgets nothing, so the kept calls can still be made afterwards.
    void unsubscribeAll() override {}
    void close() override {}

    std::vector<std::function<void()>> lateCalls;
};

TEST_F(EngineProcedure, AReplyOrEventAfterTheServerHasGoneDoesNothing) {
    const auto channel = std::make_shared<TardyVorn>();
    // Must come before the registration, which is when the session is opened.
    platform::install<vorni::IVorn>(channel);
    registerClient();
    makeEveryRequest();
    unregisterAndLetGo();
    // Clears the traces of registering and leaving, so that any trace found below stems from a
    // late call.
    takeTraces();

    // One opened session, four subscriptions and four requests. Without this check, an empty list
    // would let the test pass with nothing called.
    ASSERT_EQ(channel->lateCalls.size(), 1U + 4U + 4U);
    for (const auto& call : channel->lateCalls) {
        call();
    }
    EXPECT_THAT(takeTraces(), IsEmpty());
    EXPECT_THAT(client->take(), IsEmpty());
}

}  // namespace
}  // namespace vek::test
