/*
 * Lets the simulated engine speak and checks, as lines of text, what the printer and finishing
 * clients of a session then hear; a few tests go the other way and check what the engine receives.
 * Reports enter through the listener lists of simulator::Status or through the power control, pass
 * the server and end in the clients of a Follower, whose take() hands over what was recorded since
 * the last take. Events from the listener lists are relayed without a lifecycle step, whereas the
 * tests of power states and initial updates connect the module first.
 */
#include "core/printerstatusserver.h"
#include "simulator/powercontrol.h"
#include "simulator/status.h"
#include "tests/server/core/moduletest.h"
#include "tests/server/core/statusclients.h"

namespace vek::test {
namespace {

using Fill = xtmi::OutputTrayFillState;

// The Follower is built together with the fixture, before a test performs its first lifecycle
// step, so its clients are in place for whatever connect and prepare send.
class PrinterStatus : public ModuleTest {
protected:
    simulator::Status& status() { return engine().status(); }

    void power(Epci::EngineState state) { engine().power().report(Epci::EngineDevice::printer, state); }

    // The number goes through unchanged. With the power at standby, 2 turns the reported state 0
    // into 6, and 1 turns it back into 0.
    void activity(std::int32_t state) {
        status().engineStateListeners.tell(&IEngineStateListener::engineStateChanged, state);
    }

    // The 3 and the first almostFull are fixed so that a test can recognise them in the client's
    // text, where they come out as "open 3" and "stack 1". The fill that the caller chooses comes
    // out as "tray".
    void stackerReports(const std::string& tray, std::int32_t level, Fill fill, bool present = true) {
        status().stackerListeners.tell(&IStackerEventListener::stackerTrayChanged, tray, 3, level,
                                       Fill::almostFull, fill, present);
    }

    // Sets no more than level and fill. A tray known from here alone is reported with stack 0,
    // open 0 and online.
    void locationReports(const std::string& tray, std::int32_t level, Fill fill) {
        xtmi::OutputLocationStatus location;
        location.setCurrentBinFillLevel(level);
        location.setTrayFillState(fill);
        status().printerClients.tell(&IPrinterStatusClient::outputLocationChanged, tray, location);
    }

    Follower client{*server};
};

TEST_F(PrinterStatus, PrepareSendsTheInitialUpdatesOfTheConfiguredDevice) {
    // Six numbers are configured for Engine, and they lead to five consumable updates and one
    // fatal report of a missing entry. The numbers in the updates are not simply the configured
    // ones: Stapler has 5, 6 and 7 but is reported as 0, 1 and 7.
    platform::install<systemconfig::ISystemConfig>(systemconfig::makeSystemConfig(
        {{{"Engine", false, {{"Toner"}}, {0, 1, 2, 3, 4, 21}}, {"Stapler", false, {}, {5, 6, 7}}}}));
    // Switched on beforehand so that the last check proves something: prepare has to turn the mode
    // off in the engine for a configuration like this one.
    status().setEngineHighVolumeStackingMode(true);
    // Has no finishing client beside it. It hears the state, but none of the Engine consumables
    // that go to the printer client of the Follower.
    const auto printerOnly = std::make_shared<PrinterClient>();
    server->createServerSession("printer only")->getPrinterStatus(printerOnly);
    registerAndConnect();
    lifecycle.perform(Step::prepare);

    EXPECT_THAT(client.finishing->take(),
                ElementsAre("level 20", "height 355", "high volume false", "waste Toner 0",
                            "consumable Stapler 0 3 100 false", "consumable Stapler 1 3 100 false",
                            "consumable Stapler 7 3 100 false"));
    EXPECT_THAT(client.printer->take(),
                ElementsAre("state 1", "consumable Engine 2 3 100 true", "consumable Engine 3 3 100 true",
                            "consumable Engine 4 3 100 true", "consumable Engine 5 3 100 true",
                            "consumable Engine 21 3 100 true"));
    EXPECT_THAT(printerOnly->take(), ElementsAre("state 1"));
    EXPECT_THAT(takeFatals(), ElementsAre("missing consumable entry"));
    EXPECT_FALSE(status().getEngineHighVolumeStackingMode());
}

TEST_F(PrinterStatus, PrepareLeavesHighVolumeStackingOnWhereTheDeviceHasIt) {
    // The same starting point as in the test before, but with the configuration that the fixture
    // already provides; here prepare leaves the mode on and tells the finishing client so.
    status().setEngineHighVolumeStackingMode(true);
    registerAndConnect();
    lifecycle.perform(Step::prepare);

    EXPECT_THAT(client.finishing->take(), Contains("high volume true"));
    EXPECT_TRUE(status().getEngineHighVolumeStackingMode());
}

TEST_F(PrinterStatus, TheFirstStateIsReportedWhateverItIsAndPrepareDoesNotOverruleIt) {
    registerAndConnect();
    // Standby converts to 0, which a last state initialised to zero would take for no change. The
    // report must come through all the same.
    power(Epci::EngineState::standby);
    EXPECT_THAT(client.printer->take(), ElementsAre("state 0"));

    // Without an earlier report prepare would send "state 1", as the first test shows. Here the
    // engine has already spoken, so no state may follow.
    lifecycle.perform(Step::prepare);
    EXPECT_THAT(client.printer->take(), Not(Contains(HasSubstr("state"))));
}

// Off and booting both convert to 4, so the second is not reported. Standby gives 0, work makes it
// 6, the repeated 2 changes nothing, and 1 leads back to 0.
TEST_F(PrinterStatus, ReportsChangesOfStateAndAReadyEngineAtWorkAsRunning) {
    registerAndConnect();
    activity(1);  // Nothing is known of the power yet.
    power(Epci::EngineState::off);
    power(Epci::EngineState::booting);
    power(Epci::EngineState::warmingUp);
    power(Epci::EngineState::standby);
    activity(2);
    activity(2);
    activity(1);

    EXPECT_THAT(client.printer->take(),
                ElementsAre("state 4", "state 3 warm-up -1", "state 0", "state 6", "state 0"));
}

// One interface carries events for two clients: finishing consumables, waste containers and die
// sets go to the finishing client, the rest of those sent here to the printer client. Each client
// must see its own share in the order sent.
TEST_F(PrinterStatus, RelaysEachEventToTheClientThatItIsFor) {
    auto& events = status().printerClients;
    xtmi::PartStateInfo part;
    part.setState(4);
    events.tell(&IPrinterStatusClient::maintenanceRequiredChanged, xtmi::MaintenanceRequiredType{7});
    events.tell(&IPrinterStatusClient::consumableChanged, "Toner", 2, xtmi::ConsumableStateInfo());
    events.tell(&IPrinterStatusClient::statusFlagEvent, true);
    events.tell(&IPrinterStatusClient::ambientTemperatureChanged, true);
    events.tell(&IPrinterStatusClient::partStateChanged, "Drum", part);
    events.tell(&IPrinterStatusClient::statusValueEvent, xtmi::StatusValue{9});
    events.tell(&IPrinterStatusClient::finishingConsumableChanged, "Staples", 0, xtmi::ConsumableStateInfo());
    events.tell(&IPrinterStatusClient::wasteContainerChanged, "Chips", xtmi::WasteContainerStatus::full);
    events.tell(&IPrinterStatusClient::puncherDieSetPresentChanged, xtmi::DieInfo{5});
    // A second source for the die set; it reaches the client in the same form as the event above
    // it.
    status().configurationListeners.tell(&IPrinterConfigurationEventListener::printerConfigurationChanged,
                                         xtmi::DieInfo{6});
    // 0 and 1 pass unchanged, while 5 and -1 both arrive as 2. The repeated 2 shows that stacker
    // states are not filtered for changes.
    for (const std::int32_t state : {0, 1, 5, -1}) {
        status().stackerListeners.tell(&IStackerEventListener::stackerStateChanged, "S", state);
    }

    EXPECT_THAT(client.printer->take(), ElementsAre("maintenance 7", "consumable Toner 2 0 0 false",
                                                    "flag true", "cold true", "part Drum 4", "value 9"));
    EXPECT_THAT(client.finishing->take(),
                ElementsAre("consumable Staples 0 0 0 false", "waste Chips 2", "die 5", "die 6",
                            "stacker S 0", "stacker S 1", "stacker S 2", "stacker S 2"));
}

// For the upper tray the level stays with the stacker: 10 survives the location's 40 and gives way
// to the stacker's 20. The fill is the fuller of the two latest reports, so almostFull (1)
// outlasts notFull (0), and full (2) from the location outlasts the stacker's notFull. Once the
// location has spoken, stack and open are 0.
TEST_F(PrinterStatus, MergesWhatStackerAndOutputLocationSayOfAStaplerTray) {
    const std::string upper = "StackerStaplerAM_UpperTray";
    const std::string lower = "StackerStaplerAM_LowerTray";
    stackerReports(upper, 10, Fill::almostFull);
    locationReports(upper, 40, Fill::notFull);
    locationReports(upper, 40, Fill::full);
    // Reported absent, yet the merged tray remains online.
    stackerReports(upper, 20, Fill::notFull, false);
    locationReports(lower, 40, Fill::notFull);
    // With no stacker report, the first location level stays: 40 is repeated, not replaced by 50.
    locationReports(lower, 50, Fill::notFull);
    // The trailing space makes it another name, so nothing is merged and 60 is reported as it
    // came.
    locationReports(lower + " ", 60, Fill::full);

    EXPECT_THAT(client.finishing->take(), ElementsAre(upper + " level 10 tray 1 stack 1 open 3 online",
                                                      upper + " level 10 tray 1 stack 0 open 0 online",
                                                      upper + " level 10 tray 2 stack 0 open 0 online",
                                                      upper + " level 20 tray 2 stack 0 open 0 online",
                                                      lower + " level 40 tray 0 stack 0 open 0 online",
                                                      lower + " level 40 tray 0 stack 0 open 0 online",
                                                      lower + "  level 60 tray 2 stack 0 open 0 online"));
}

// The printer client hears changes only: nothing for the first presence, one "true" for two
// absences, one "false" for the return. The finishing client gets all five reports, and the other
// tray's absence does not count as an offline finisher.
TEST_F(PrinterStatus, TheExternalFinisherIsOfflineWhileItsTrayIsAbsent) {
    for (const bool present : {true, false, false, true}) {
        stackerReports("ExternalFinisher_Tray", 0, Fill::notFull, present);
    }
    stackerReports("Other_Tray", 5, Fill::full, false);

    EXPECT_THAT(client.printer->take(),
                ElementsAre("ExternalFinisher offline true", "ExternalFinisher offline false"));
    EXPECT_THAT(
        client.finishing->take(),
        testing::AllOf(testing::SizeIs(5), Contains("Other_Tray level 5 tray 2 stack 1 open 3 offline")));
}

TEST_F(PrinterStatus, AFillLimitReachesEverySessionAndTheEngine) {
    const Follower other(*server);
    client.finishingServer->setMaxFillHeight(120);
    EXPECT_EQ(client.finishingServer->getMaxFillHeight(), 120);
    client.finishingServer->setMinFillLevel(35);

    // Without as_const the two pointers would differ in type, and the braced list could not be
    // deduced.
    for (const Follower* follower : {&std::as_const(client), &other}) {
        EXPECT_THAT(follower->finishing->take(), ElementsAre("height 120", "level 35"));
    }
    EXPECT_EQ(other.finishingServer->getMaxFillHeight(), 120);
    EXPECT_EQ(other.finishingServer->getMinFillLevel(), 35);
    // Created after both calls, so it can know the limits only from what the sessions share.
    const Follower later(*server);
    EXPECT_EQ(later.finishingServer->getMaxFillHeight(), 120);
    EXPECT_EQ(later.finishingServer->getMinFillLevel(), 35);
}

TEST_F(PrinterStatus, PassesRequestsOnToTheEngineEvenAfterAReport) {
    xtmi::PartStateInfo fuser;
    fuser.setFixingUnitType(1);
    // The fixing unit type is refused with a fatal report, but the part itself is still reported
    // to the client, with its state left at 0.
    client.printerServer->setPartState("Fuser", fuser);
    client.printerServer->flushEngineLogging();
    client.printerServer->passPrinterStatusRequest();
    client.printerServer->reserved6(1);
    client.printerServer->getConsumableServer()->passConsumableRequest(2, nullptr);
    client.printerServer->getConsumableServer()->passConsumableCommand();
    client.finishingServer->passFinishingRequest(3);

    EXPECT_THAT(takeFatals(),
                ElementsAre("Fixing unit type cannot be set via setPartState!", "Not implemented!"));
    EXPECT_THAT(client.printer->take(), ElementsAre("part Fuser 0"));
    EXPECT_THAT(responder().received("status pass"),
                ElementsAre("status pass printer request", "status pass consumable request 2",
                            "status pass consumable command", "status pass finishing request 3"));
}

// The second client is reported as an error and takes over nevertheless; a height set afterwards
// goes to it alone.
TEST_F(PrinterStatus, ASecondFinishingClientReplacesTheFirst) {
    const auto second = std::make_shared<FinishingClient>();
    client.printerServer->getFinishingServer(second);
    server->setMaxFillHeightValue(7);

    EXPECT_THAT(takeFatals(), ElementsAre("There can only be one finishing client per session"));
    EXPECT_THAT(client.finishing->take(), IsEmpty());
    EXPECT_THAT(second->take(), ElementsAre("height 7"));
}

TEST_F(PrinterStatus, TheLatestTrayClientIsUnregisteredWithTheOtherClients) {
    const auto thread = createActiveObject("XTMS Server");
    const auto printer = std::make_shared<PrinterStatusServer>(nullptr, thread, nullptr);
    const auto first = std::make_shared<xtmi::ITrayClient>();
    const auto second = std::make_shared<xtmi::ITrayClient>();
    // The calls run on the server's own thread and capture locals by reference, so the work must
    // be done before the test returns.
    thread->post([&] {
        printer->setTrayClient(first);
        printer->setTrayClient(second);
    });
    EXPECT_THAT(takeFatals(), ElementsAre("There can only be one tray client per session"));
    EXPECT_THAT(status().trayClients.members(), ElementsAre(first, second));

    // Both clients are in the engine's list by now; the release takes out the one that was set
    // last.
    printer->releaseClients([] {});
    settle();
    EXPECT_THAT(status().trayClients.members(), ElementsAre(first));
}

}  // namespace
}  // namespace vek::test
