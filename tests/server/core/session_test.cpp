/*
 * Checks that sessions stay independent of one another and are cleaned up completely, above all
 * when stop, release, broadcasts and faulty clients meet on the thread "XTMS Server". Calls from
 * clients and events from the engine are queued for that thread; whileTheModuleIsBusy() holds it
 * up so that a test can fix the order of the queue before it runs. Later tests cover the scanner's
 * filtering of repeated states and the maintenance counters, which are read from and reset in the
 * simulated engine.
 */
#include <latch>
#include <limits>
#include <thread>

#include "simulator/counters.h"
#include "simulator/powercontrol.h"
#include "simulator/status.h"
#include "tests/server/core/moduletest.h"
#include "tests/server/core/statusclients.h"
#include "vek/xtmi/settings.h"

namespace vek::test {
namespace {

/// Keeps "XTMS Server" busy, so that a test can line up work behind it.
class Blocker final : public PrinterClient {
public:
    // Runs on the module's thread and holds it until the test lets go. One Blocker may hear one
    // flag event only, since counting a latch below zero is undefined.
    void statusFlagChanged(bool /*flag*/) override {
        entered.count_down();
        letGo.wait();
    }

    std::latch entered{1};
    std::latch letGo{1};
};

class Session : public ModuleTest {
protected:
    // The client is a member and thus exists before registration; each test then starts with a
    // connected module that is not yet prepared.
    void SetUp() override { registerAndConnect(); }

    // Whatever lineUp posts is run in that order once the thread is free again. It must not wait
    // for the module's thread, for instance with settle(), because the thread is let go only after
    // lineUp returns.
    template <class LineUp>
    void whileTheModuleIsBusy(LineUp lineUp) {
        const auto blocker = std::make_shared<Blocker>();
        server->createServerSession("blocker")->getPrinterStatus(blocker);
        // The last member is the blocker, which has just been registered. The event goes to it
        // directly, so the other clients do not record a flag.
        engine().status().printerClients.members().back()->statusFlagEvent(true);
        // From here on the thread is certain to be held; without the wait, work lined up could
        // still run at once.
        blocker->entered.wait();
        lineUp();
        blocker->letGo.count_down();
        settle();
    }

    // Counts instead of looking for the step, so that a stop confirmed twice shows up as 2.
    std::ptrdiff_t stopConfirmations() const { return std::ranges::count(lifecycle.confirmed(), Step::stop); }

    Follower client{*server, "Ann"};
};

TEST_F(Session, StopReleasesEveryClientAndIsConfirmedOnce) {
    EXPECT_THAT(responder().received("status register"),
                testing::IsSupersetOf(
                    {"status register printer client XTMS ServerSession (Ann) PrinterStatusServer",
                     "status register scanner client XTMS ServerSession (Ann) ScannerStatusServer"}));
    // Covers a session released before the stop and, below, one that has no status client. Neither
    // has a stacker listener, so the one that remains belongs to the fixture's client.
    const Follower released(*server);
    released.session->release();
    server->createServerSession("idle");
    settle();
    EXPECT_THAT(engine().status().stackerListeners.members(), testing::SizeIs(1));

    lifecycle.perform(Step::stop);

    for (const Follower* follower : {&std::as_const(client), &released}) {
        // Three is one reference for each client, held by the Follower itself. A higher sum would
        // mean that the module still keeps one.
        EXPECT_EQ(
            follower->printer.use_count() + follower->finishing.use_count() + follower->scanner.use_count(),
            3);
    }
    EXPECT_THAT(engine().status().stackerListeners.members(), IsEmpty());
    EXPECT_THAT(engine().status().engineStateListeners.members(), IsEmpty());
    EXPECT_THAT(engine().status().configurationListeners.members(), IsEmpty());
    EXPECT_THAT(takeTraces(), testing::IsSupersetOf({"ScannerStatusServer destructed for client [Ann]",
                                                     "PrinterStatusServer destructed for client [Ann]"}));
}

TEST_F(Session, StopIsNotConfirmedBeforeTheClientsAreReleased) {
    // Calls back from its destructor, which is the moment when the last reference is gone.
    struct Witness final : PrinterClient {
        explicit Witness(std::function<void()> onRelease) : released(std::move(onRelease)) {}
        ~Witness() override { released(); }
        std::function<void()> released;
    };
    Calls story;
    // The test keeps no pointer of its own, so the module's side decides when the witness dies.
    // The count taken then must be 0: a 1 would mean that stop was confirmed while a client was
    // still held.
    server->createServerSession("witness")->getPrinterStatus(
        std::make_shared<Witness>([&] { story.add("released after confirmations:", stopConfirmations()); }));

    lifecycle.perform(Step::stop);

    EXPECT_THAT(story.take(), ElementsAre("released after confirmations: 0"));
}

TEST_F(Session, OneThatIsCreatedWhileOrAfterTheModuleStopsIsReleasedToo) {
    // Filled inside the lambda but checked after it, hence the optional.
    std::optional<Follower> during;
    whileTheModuleIsBusy([&] {
        // begin() starts the step without waiting for it. Stop is queued first and the session is
        // created behind it, while the thread is still held.
        lifecycle.begin(Step::stop);
        during.emplace(*server);
    });
    // Here the stop is already through, so no later step would pick this session up; it has to be
    // released on account of the stopped module.
    const Follower after(*server);
    settle();

    EXPECT_EQ(stopConfirmations(), 1);
    for (const Follower* follower : {&std::as_const(*during), &after}) {
        EXPECT_EQ(
            follower->printer.use_count() + follower->finishing.use_count() + follower->scanner.use_count(),
            3);
    }
}

TEST_F(Session, ABroadcastPostedJustBeforeReleaseStillReachesTheOthers) {
    const Follower other(*server);
    // The queue holds the broadcast of 120, then the release. The height must still go out
    // although its session is on the way out, while the level set after the release reaches
    // nobody.
    whileTheModuleIsBusy([&] {
        client.finishingServer->setMaxFillHeight(120);
        client.session->release();
        client.finishingServer->setMinFillLevel(1);
    });

    EXPECT_THAT(other.finishing->take(), ElementsAre("height 120"));
}

TEST_F(Session, FillLimitsAreBroadcastInTheOrderWrittenWhicheverWayTheyCome) {
    whileTheModuleIsBusy([&] {
        client.finishingServer->setMaxFillHeight(120);
        // The second way to the same value, through the settings and as text. Both must use one
        // queue, or 300 could overtake 120 and leave clients with the older value.
        server->createSettings(0)->setSetting({{"ATTR_MAX_FILL_HEIGHT_VALUE", "300"}});
    });

    EXPECT_THAT(client.finishing->take(), ElementsAre("height 120", "height 300"));
}

// Two clients throw and the third, registered after them, does not. If an exception ended a round
// of calls, the calm client would hear less than the others or nothing.
TEST_F(Session, AClientThatThrowsHoldsUpNeitherTheStepNorAnyOtherClient) {
    const Follower bob(*server, "Bob");
    const Follower calm(*server, "Cy");
    // On the module's thread, whichever thread the client was called on.
    const std::string reported = "Exception in active object \"XTMS Server\": a client's bug";
    // Each step must give the calm client something to hear. The power reports therefore follow
    // prepare, which has sent printer state 1 and scanner state 0: standby makes the printer 0 and
    // lowPower makes the scanner 3, so both are changes.
    const std::function<void()> steps[] = {
        [&] { EXPECT_NO_THROW(lifecycle.perform(Step::prepare)); },
        [&] { engine().power().report(Epci::EngineDevice::printer, Epci::EngineState::standby); },
        [&] { engine().power().report(Epci::EngineDevice::scanner, Epci::EngineState::lowPower); },
        [&] { server->setMaxFillHeightValue(120); },
        [&] { server->setHighVolumeStackingModeIfPossible(true); },
        [&] {
            engine().status().scannerClients.tell(&IScannerStatusClient::adfCoverStateChanged,
                                                  xtmi::AdfCoverState::open);
        },
    };
    for (const auto& step : steps) {
        for (const Follower* follower : {&std::as_const(client), &bob}) {
            // The list type is spelled out because the three pointers differ in type and share
            // only the base Calls.
            for (Calls* const calls : std::initializer_list<Calls*>{
                     follower->printer.get(), follower->finishing.get(), follower->scanner.get()}) {
                calls->duringNext([] { throw std::runtime_error("a client's bug"); });
            }
        }
        step();

        const auto heard = [](const Follower& follower) {
            return std::vector{follower.printer->take(), follower.finishing->take(),
                               follower.scanner->take()};
        };
        const auto calmHeard = heard(calm);
        // Guards the comparisons below, which would also hold if nobody had heard anything.
        EXPECT_THAT(calmHeard, Contains(Not(IsEmpty())));
        // A call that throws is recorded like any other, so the faulty clients must show the same
        // calls as the calm one, including those after the exception.
        EXPECT_EQ(heard(client), calmHeard);
        EXPECT_EQ(heard(bob), calmHeard);
        EXPECT_THAT(takeFatals(), testing::AllOf(Not(IsEmpty()), testing::Each(reported)));
    }
}

// The same object is handed to both sessions; a released session gives null, even though the other
// one is still in use.
TEST_F(Session, AllShareOneColourCalibrationUntilTheyAreReleased) {
    const auto other = server->createServerSession("other");
    EXPECT_NE(other->getColorCalibration(), nullptr);
    EXPECT_EQ(other->getColorCalibration(), client.session->getColorCalibration());

    other->release();
    EXPECT_EQ(other->getColorCalibration(), nullptr);
}

// As with finishing clients, the second is reported as an error and still takes over. The initial
// states that prepare sends, 1 for the printer and 0 for the scanner, reach the new clients, and
// the old ones hear nothing.
TEST_F(Session, ASecondStatusServerReplacesTheFirst) {
    const auto printer = std::make_shared<PrinterClient>();
    const auto scanner = std::make_shared<ScannerClient>();
    client.session->getPrinterStatus(printer);
    client.session->getScannerStatus(scanner);
    lifecycle.perform(Step::prepare);

    EXPECT_THAT(takeFatals(), ElementsAre("There can only be one printer status client per session",
                                          "There can only be one scanner status client per session"));
    EXPECT_THAT(printer->take(), ElementsAre("state 1"));
    EXPECT_THAT(scanner->take(), ElementsAre("state 0"));
    EXPECT_THAT(client.printer->take(), IsEmpty());
    EXPECT_THAT(client.scanner->take(), IsEmpty());
}

TEST_F(Session, ZitraModeSwitchesTheWebServerWhileThereIsOne) {
    // Held beyond the release of its session, since it is used once more at the end.
    const auto zitra = client.session->getZitraServer();
    zitra->startZitraMode();
    EXPECT_TRUE(zitra->isZitraModeActive());
    zitra->stopZitraMode();
    EXPECT_FALSE(zitra->isZitraModeActive());
    EXPECT_THAT(takeTraces("Asked"),
                ElementsAre("Asked to start web server 0", "Asked to stop web server 0"));
    EXPECT_THAT(responder().received("status end zitra"), testing::SizeIs(1));

    lifecycle.perform(Step::stop);
    lifecycle.perform(Step::disconnect);
    // The module has no web server to switch after disconnect. The start, the release and the stop
    // together lead to one fatal report and no request.
    zitra->startZitraMode();
    client.session->release();
    zitra->stopZitraMode();
    EXPECT_THAT(takeFatals(), ElementsAre("No server"));
    EXPECT_THAT(takeTraces("Asked"), IsEmpty());
}

// Nothing is expected of single calls here, as their order is left to chance. What must hold is
// that it all comes to an end, that stop is confirmed once and that no listener is left behind.
TEST_F(Session, ManyComeAndGoOnTheirOwnThreadsWhileEventsArriveAndTheModuleStops) {
    constexpr int threads = 4;
    constexpr int rounds = 25;
    // Declared before the threads, so that it outlives them: they are joined in the destructor of
    // `clients`.
    std::latch halfWay(threads);
    std::vector<std::jthread> clients;
    clients.reserve(threads);
    for (int thread = 0; thread < threads; ++thread) {
        clients.emplace_back([&] {
            for (int round = 0; round < rounds; ++round) {
                // With 25 rounds this is round 12. Each thread counts down once, which matches the
                // latch's count of 4.
                if (round == rounds / 2) {
                    halfWay.count_down();
                }
                const Follower follower(*server);
                engine().power().powerUp();
                engine().status().scannerClients.tell(&IScannerStatusClient::adfCoverStateChanged,
                                                      xtmi::AdfCoverState::open);
                follower.finishingServer->setMaxFillHeight(round);
                server->setHighVolumeStackingModeIfPossible(round % 2 == 0);
                follower.session->getZitraServer()->startZitraMode();
                // Uses the fixture's session, which the threads share, while the line above uses
                // one that belongs to this round.
                client.session->getZitraServer()->stopZitraMode();
                follower.session->release();
            }
        });
    }
    halfWay.wait();
    // Only started, not awaited, so that the threads go on creating and releasing sessions while
    // the module stops.
    lifecycle.begin(Step::stop);
    // Destroying a jthread joins it; after this line nobody posts new work, and settle() can drain
    // the rest.
    clients.clear();
    settle();

    EXPECT_EQ(stopConfirmations(), 1);
    EXPECT_THAT(engine().status().stackerListeners.members(), IsEmpty());
}

using ScannerStatus = Session;

TEST_F(ScannerStatus, ReportsOnlyStatesThatAreNew) {
    lifecycle.perform(Step::prepare);
    // Prepare has sent 0. Error is 0 again and stays silent, standby becomes 3 and is reported,
    // and lowPower is also 3 and stays silent.
    for (const auto state :
         {Epci::EngineState::error, Epci::EngineState::standby, Epci::EngineState::lowPower}) {
        engine().power().report(Epci::EngineDevice::scanner, state);
    }
    EXPECT_THAT(client.scanner->take(), ElementsAre("state 0", "state 3"));

    // A repeated prepare adds nothing, since a state has been reported already.
    lifecycle.perform(Step::prepare);
    EXPECT_THAT(client.scanner->take(), IsEmpty());
}

// X positions count from the first unit of difference, Z positions only when they are more than 10
// away from the value last reported. The reference is that reported value, not the last one seen.
TEST_F(ScannerStatus, ReportsScanMediaThatDifferFromWhatWasLastReported) {
    using Info = xtmi::ScanMediaInfo;
    using Limits = std::numeric_limits<std::int32_t>;
    // A setter, the value to give it and whether the client should hear of it. The changes build
    // on one another, because they go into the same `info`.
    struct Change {
        void (Info::*set)(std::int32_t);
        std::int32_t value;
        bool reported;
    };
    Info info;
    // take() also empties the record, so each answer concerns the event just sent.
    const auto isReported = [&] {
        engine().status().scannerClients.tell(&IScannerStatusClient::scanMediaInfoChanged, info);
        return !client.scanner->take().empty();
    };

    // Nothing has been reported before, so even an untouched Info counts as new.
    EXPECT_TRUE(isReported());
    // MinZ 10 is within the margin of the reported 0, but 11 is not, although it is only 1 away
    // from the 10 that went unreported. The step from max to min checks the arithmetic: in 32 bits
    // the difference would wrap around to 1 or -1 and look like no change.
    for (const auto& [set, value, reported] : {
             Change{&Info::setSliderMinX, 0, false},
             Change{&Info::setSliderMinX, 1, true},
             Change{&Info::setSliderMaxX, -1, true},
             Change{&Info::setSliderMinZ, 10, false},
             Change{&Info::setSliderMinZ, 11, true},
             Change{&Info::setSliderMaxZ, -10, false},
             Change{&Info::setSliderMaxZ, Limits::max(), true},
             Change{&Info::setSliderMaxZ, Limits::max() - 1, false},
             Change{&Info::setSliderMaxZ, Limits::min(), true},
         }) {
        (info.*set)(value);
        EXPECT_EQ(isReported(), reported) << value;
    }
    info.setMediaPresent(true);
    EXPECT_TRUE(isReported());
    info.setLocation(xtmi::ScanMediaLocation::feeder);
    EXPECT_TRUE(isReported());
}

// Unlike states and scan media, an equal cover state is passed on again, so two events give two
// reports.
TEST_F(ScannerStatus, ReportsEveryCoverStateUntilTheModuleStops) {
    const auto openCover = [&] {
        engine().status().scannerClients.tell(&IScannerStatusClient::adfCoverStateChanged,
                                              xtmi::AdfCoverState::open);
    };
    openCover();
    openCover();
    EXPECT_THAT(client.scanner->take(), ElementsAre("cover 1", "cover 1"));

    lifecycle.perform(Step::stop);
    openCover();
    EXPECT_THAT(client.scanner->take(), IsEmpty());
}

// The counter server is taken from the base's client, which is constructed by then, and so before
// SetUp() connects the module.
class MaintenanceCounters : public Session {
protected:
    const std::shared_ptr<xtmi::IMaintenanceCounterServer> counters =
        client.session->getMaintenanceCounterServer();
    const std::string output = "/printer/paperOutput/";
};

// A counter is served only for a fitting pair of path and name; others read as 0 even if the
// engine has a value. The 4 of puncherA1 is readable as a maintenance counter but not as an EI
// item, and the 5 stored for stacker1QVX5 is not readable at all. Case matters: "Process" gives 0.
TEST_F(MaintenanceCounters, OnlyTheServedPathsAndNamesAreRead) {
    auto& inEngine = engine().counters();
    inEngine.setUnitCounterValue(u"externalFinisher", u"dfd_stop_type_after_full", 1);
    inEngine.setUnitCounterValue(u"stacker1QVX5", u"NofSheetsWithFlipRings_mc", 2);
    inEngine.setUnitCounterValue(u"stacker2QVX5", u"NofSheetsWithFlipRings_mc", 3);
    inEngine.setUnitCounterValue(u"puncherA1", u"VelmarLubricationRequired", 4);
    inEngine.setUnitCounterValue(u"stacker1QVX5", u"VelmarLubricationRequired", 5);
    // The byte E4 is the Latin-1 form of the letter that the engine knows as U+00E4. The last
    // check shows that the name is converted on the way.
    counters->setMaintenanceCounter("/printer/process", "Z\xE4hler", 42);

    const auto information = client.session->getEiServer(0);
    EXPECT_EQ(information->getEiItem(output + "externalFinisher", "dfd_stop_type_after_full"), 1);
    EXPECT_EQ(information->getEiItem(output + "puncherA1", "VelmarLubricationRequired"), 0);
    EXPECT_EQ(counters->getMaintenanceCounter(output + "stacker1QVX5", "NofSheetsWithFlipRings_mc"), 2);
    EXPECT_EQ(counters->getMaintenanceCounter(output + "stacker2QVX5", "NofSheetsWithFlipRings_mc"), 3);
    EXPECT_EQ(counters->getMaintenanceCounter(output + "puncherA1", "VelmarLubricationRequired"), 4);
    EXPECT_EQ(counters->getMaintenanceCounter(output + "stacker1QVX5", "VelmarLubricationRequired"), 0);
    EXPECT_EQ(counters->getMaintenanceCounter("/printer/process", "Z\xE4hler"), 42);
    EXPECT_EQ(counters->getMaintenanceCounter("/printer/Process", "Z\xE4hler"), 0);
    EXPECT_EQ(inEngine.getMaintenanceCounterValue(u"Z\u00E4hler"), 42);
}

TEST_F(MaintenanceCounters, AResetIsRecordedOnlyIfTheEngineHasDoneItWhateverTheTrigger) {
    // The first three fields are what the client passes in; `unit` and `counter` form the request
    // that the engine should receive. The last two are the texts expected for a wrong trigger and
    // for a failed reset.
    struct Reset {
        std::string mri, name;
        std::int32_t trigger;
        std::string unit, counter, wrongTriggerReport, failureTrace;
    };
    const std::string webReport = "Trigger value to reset cleanweb counter should be 1 but is 2";
    const std::string rings = "NofSheetsWithFlipRings_mc";
    const Reset resets[] = {
        {"/printer/process", "ResetPrimaryCleaningWebCounter", 1, "process", "PrimaryCleaningWebCounter",
         webReport, "cleaning web"},
        {"/printer/process", "ResetSecondaryCleaningWebCounter", 1, "process", "SecondaryCleaningWebCounter",
         webReport, "cleaning web"},
        {output + "stacker1QVX5", rings, 0, "stacker1QVX5", rings, rings, "QVX5 flip ring"},
        {output + "stacker2QVX5", rings, 0, "stacker2QVX5", rings, rings, "QVX5 flip ring"},
        {output + "puncherA1", "ResetVelmarLubricationCounter", 1, "puncherA1", "VelmarLubricationRequired",
         "Trigger value to reset velmar lubrication counter should be 1 but is 2", "velmar lubrication"},
    };
    for (const auto& reset : resets) {
        responder().forgetReceived();
        // Affects the first reset only. It has the right trigger and fails, so it must leave a
        // trace but no "counter set".
        responder().treatNext("counter reset", Treatment::fail);
        counters->setMaintenanceCounter(reset.mri, reset.name, reset.trigger);
        // The trigger 2 is wrong for each entry. It is reported, yet the reset is requested and,
        // as the engine carries it out, recorded as 0 under the name the client used.
        counters->setMaintenanceCounter(reset.mri, reset.name, 2);

        const std::string request = "counter reset " + reset.unit + " " + reset.counter;
        EXPECT_THAT(responder().received(),
                    ElementsAre(request, request, "counter set " + reset.unit + " " + reset.name + " 0"));
        EXPECT_THAT(takeTraces("Failed"), ElementsAre("Failed to reset " + reset.failureTrace + " counter"));
        EXPECT_THAT(takeFatals(), ElementsAre(reset.wrongTriggerReport));

        // A right path and trigger with an unknown name must not reset anything, so the number of
        // requests stays at the two from above.
        counters->setMaintenanceCounter(reset.mri, "SomeOtherName", reset.trigger);
        EXPECT_THAT(responder().received("counter reset"), testing::SizeIs(2)) << reset.mri;
    }
}

}  // namespace
}  // namespace vek::test
