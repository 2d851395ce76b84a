/*
 * Takes the module through its lifecycle and checks what it offers to and holds of its
 * surroundings at each stage: its entry points, the sibling servers it hands out, its power
 * listener and its shutdown flag. Most tests drive the steps through ModuleTest, whose TearDown
 * adds those still open. The conversion of power states is checked by direct calls, and the last
 * test owns its server itself so that it can let go of it.
 */
#include "core/enginepower.h"
#include "core/serversession.h"
#include "simulator/connector.h"
#include "simulator/powercontrol.h"
#include "tests/server/core/moduletest.h"
#include "tests/server/core/statusclients.h"
#include "vek/zarpi.h"

namespace vek::test {
namespace {

using Module = ModuleTest;

TEST_F(Module, IsReachableFromRegisterToTerminateAndLetsGoOfThePlatform) {
    // The module can be found by name as soon as it is constructed, but Connect() yields nothing
    // until it is registered.
    EXPECT_EQ(mosk::Module::GetModule("XTMS_SERVER Module"), server.get());
    EXPECT_EQ(xtmi::IXtmi::Connect(), nullptr);

    registerAndConnect();
    lifecycle.perform(Step::prepare);
    EXPECT_EQ(xtmi::IXtmi::Connect(), server);
    // One entry in all: connect registers with the power control and prepare does not do so again.
    EXPECT_THAT(responder().received("power"), ElementsAre("power register XTMS Halvo server"));
    EXPECT_NE(server->getWebServerController(), nullptr);

    lifecycle.perform(Step::stop);
    lifecycle.perform(Step::disconnect);
    EXPECT_THAT(engine().power().listeners.members(), IsEmpty());
    EXPECT_EQ(server->getWebServerController(), nullptr);
    EXPECT_THAT(takeFatals(), ElementsAre("No server"));

    lifecycle.perform(Step::terminate);
    EXPECT_EQ(xtmi::IXtmi::Connect(), nullptr);
    // After terminate the fixture's pointer must be the last one. A count above 1 would mean that
    // some part of the platform or a session still holds the module.
    EXPECT_EQ(server.use_count(), 1);
}

TEST_F(Module, HandsOutItsSiblingsAndReportsAMissingOne) {
    EXPECT_EQ(server->getWaitInfoServer(0), nullptr);
    // Two null results explain the two reports: the wait info server asked for before
    // registration, and the tray server, which is absent although the module is registered.
    platform::install<xtmitray::IServer>(nullptr);
    lifecycle.perform(Step::registration);

    EXPECT_EQ(server->getTrayServer(0), nullptr);
    EXPECT_THAT(takeFatals(), ElementsAre("No server", "No server"));
    EXPECT_EQ(server->getWaitInfoServer(0), xtmiwaitinfo::IServer::Connect()->getServer());
    EXPECT_TRUE(server->getPrinterErrorServer(0) && server->getScannerErrorServer(0) &&
                server->getPrinterBillingCounterServer(0) && server->getScannerBillingCounterServer(0) &&
                server->getColorCalibrationServer(0) && server->getConsumableBlacklistServer(0));
}

TEST_F(Module, ConfirmsEveryStepWithoutThePlatformServicesThatMayBeAbsent) {
    platform::install<systemconfig::ISystemConfig>(nullptr);
    platform::install<ruxi::IRux>(nullptr);
    platform::install<Epci::IEnginePowerControlManager>(nullptr);
    platform::install<zarpi::IZarp>(nullptr);
    // Gives the steps somebody to report to, so that the absent services are also met on the way
    // to a client.
    const Follower client(*server);

    for (const Step step :
         {Step::registration, Step::connect, Step::prepare, Step::stop, Step::disconnect, Step::terminate}) {
        EXPECT_NO_THROW(lifecycle.perform(step));
    }
}

TEST_F(Module, TellsTheConnectorOfEveryShutdown) {
    lifecycle.perform(Step::registration);
    const auto flag = engine().connector().registeredShutdown();
    EXPECT_FALSE(flag->isShutdown());

    flag->setShutdown();
    // The flag is already set, yet the connector is told again: two calls, two messages.
    flag->setShutdown();

    EXPECT_TRUE(flag->isShutdown());
    EXPECT_THAT(responder().received("shutdown"), testing::SizeIs(2));
}

TEST_F(Module, AcknowledgesToThePowerControlOnlyWhileConnected) {
    registerAndConnect();
    // Kept beyond disconnect, when the module has left the listener list. A late request can then
    // be made only through this pointer.
    const auto listener = engine().power().listeners.members().at(0);
    listener->acknowledgementRequested();
    lifecycle.perform(Step::stop);
    lifecycle.perform(Step::disconnect);
    listener->acknowledgementRequested();
    // Lets work that the late request might have posted finish first; otherwise a second
    // acknowledgement could slip past the count.
    settle();

    EXPECT_THAT(responder().received("power acknowledge"), testing::SizeIs(1));
}

TEST_F(Module, ConvertsEveryPowerState) {
    std::vector<int> printer;
    std::vector<int> scanner;
    // 0 and 17 lie just outside the known states 1 to 16. Both are reported as unknown and fall
    // back to 1 for the printer and 4 for the scanner.
    for (int state = 0; state <= 17; ++state) {
        printer.push_back(static_cast<int>(convertEpcPrinterStateToXtmi(Epci::EngineState{state})));
        scanner.push_back(static_cast<int>(convertEpcScannerStateToXtmi(Epci::EngineState{state})));
    }
    server->engineStateChanged(Epci::EngineDevice{2}, Epci::EngineState::off);

    // The position in each list is the state that went in; state 8, for example, becomes 0 for the
    // printer and 3 for the scanner.
    EXPECT_THAT(printer, ElementsAreArray({1, 4, 4, 4, 4, 4, 4, 3, 0, 5, 1, 4, 0, 2, 2, 2, 1, 1}));
    EXPECT_THAT(scanner, ElementsAreArray({4, 1, 1, 1, 1, 1, 1, 1, 3, 2, 4, 1, 3, 0, 0, 0, 0, 4}));
    std::vector<std::string> reports;
    for (const auto& entry : takeEntries(trace::Entry::Kind::fatal)) {
        EXPECT_EQ(entry.severity, 3);
        reports.push_back(entry.text);
    }
    EXPECT_THAT(reports, ElementsAre("Unknown state 0", "Unknown state 0",
                                     "Running state is not allowed to be set by EPC", "Unknown state 17",
                                     "Unknown state 17", "Unknown engine_device 2"));
}

using Unloading = ControllerTest;

// Uses ControllerTest because the pointer in ModuleTest is const and would keep the server alive
// to the end of the test.
TEST_F(Unloading, AModuleThatIsLetGoLastsAsLongAsTheLockOnItsSettings) {
    auto server = std::make_shared<Server>();
    const auto session = std::dynamic_pointer_cast<ServerSession>(server->createServerSession("late"));
    const std::weak_ptr<Server> module = server;
    // Optional, so that the lock can be ended in the middle of the test.
    std::optional lock{session->lockSharedSettings()};
    session->release();
    server.reset();
    settle();

    EXPECT_FALSE(module.expired());
    // The session is still held here, so the module's end shows that the lock kept it alive and
    // the session does not.
    lock.reset();
    EXPECT_TRUE(module.expired());
}

}  // namespace
}  // namespace vek::test
