// The loaded library, used by many clients at once while the engine misbehaves and the module is stopped.
//
// A seed fixes what the clients ask, how the engine treats each request, and about when the channels drop and
// the module stops. It does not fix how the threads interleave, so a failing seed may need repeating:
//
//     XTMS_SEEDS=1-1000 build/debug/tests/scenario_tests --gtest_brief=1
//     XTMS_SEEDS=417 build/debug/tests/scenario_tests --gtest_repeat=100 --gtest_break_on_failure

#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

#include "host/console.h"
#include "host/modulelibrary.h"
#include "host/sampledata.h"
#include "simulator/accessor.h"
#include "simulator/vorn.h"
#include "tests/scenario/fatalentries.h"
#include "tests/scenario/story.h"
#include "tests/support/files.h"
#include "vek/platform/controller.h"
#include "vek/platform/tracecontrol.h"
#include "vek/platform/workers.h"

namespace vek::test {
namespace {

using host::Step;
using testing::IsEmpty;

constexpr std::array storyMakers{
    makeStatusStory,       makeVisitorStory,   makeCountersStory,       makeProcedureStory,
    makeKselStory,         makeGradationStory, makeShadingSessionStory, makeManualShadingStory,
    makeRegistrationStory, makeBackupStory,    makeReportsStory,        makeUpgradeStory,
    makeLooseCableStory,   makeShutdownStory,
};

/// One life of the module.
class Play {
public:
    Play(std::uint32_t seed, iface::mosk::IModule& module) : world_(seed, module) {}

    const Faults& faults() const { return world_.faults; }

    void run() {
        world_.lifecycle.perform(Step::registration);
        world_.lifecycle.perform(Step::connect);
        const auto threadsAtStart = platform::activeObjectNames();
        for (const auto make : storyMakers) {
            stories_.push_back(make(world_));
        }
        world_.lifecycle.perform(Step::prepare);

        perform(&Story::play);

        world_.faults.cease();
        dropChannel();
        world_.engine.vorn().reconnect();
        platform::waitUntilIdle();
        perform(&Story::review);

        dropChannel();
        perform(&Story::leave);
        stories_.clear();
        platform::waitUntilIdle();

        EXPECT_EQ(world_.livingClients, 0) << "Clients that the module has not let go of";
        EXPECT_EQ(platform::activeObjectNames(), threadsAtStart);
        EXPECT_THAT(world_.engine.vorn().openSessions(), IsEmpty());
        EXPECT_THAT(world_.engine.accessor().openSessions(), IsEmpty());
    }

private:
    void perform(void (Story::*act)()) {
        std::vector<Stage::Action> actors;
        for (const auto& story : stories_) {
            actors.emplace_back(std::bind_front(act, story.get()));
        }
        world_.stage.run(actors, [this] { return world_.engine.responder().releaseHeld(); });
    }

    void dropChannel() {
        world_.engine.vorn().drop();
        platform::waitUntilIdle();
    }

    World world_;
    std::vector<std::unique_ptr<Story>> stories_;
};

class Scenario : public testing::TestWithParam<std::uint32_t> {
protected:
    void TearDown() override {
        if (HasFailure()) {
            std::cout << "The engine's requests with seed " << GetParam() << ":\n" << history;
        }
    }

    std::string history;
};

TEST_P(Scenario, HoldsUnderFaults) {
    const std::uint32_t seed = GetParam();
    // Only a deadlock makes the console lose its patience; it then names the seed and ends the process.
    host::Console console(std::chrono::minutes(2));
    console.heading("seed " + std::to_string(seed));

    setenv("VEKROOT", R"(C:\vek\repro)", /*replace=*/1);
    // Mostly off, since the trace log's lock orders the threads and so hides races.
    trace::setLevel(Dice(seed, "traces").oneIn(8) ? 3 : 0);
    FatalEntries fatalEntries;
    const TemporaryFolder root;
    const platform::Controller controller(root.path());
    host::laySampleData(XTMS_ENGINE_SETTINGS);

    host::ModuleLibrary library(XTMS_MODULE);
    {
        Play play(seed, library.module());
        play.run();
        fatalEntries.excuse(play.faults());
        history = play.faults().history();
    }
    library.unload();
    EXPECT_EQ(iface::mosk::Module::GetModule("XTMS_SERVER Module"), nullptr) << "It has outlived its library";
}

/// Those that `XTMS_SEEDS` names, as "17" or "1-1000", or else the first few.
auto seeds() {
    const char* const chosen = std::getenv("XTMS_SEEDS");
    const std::string range = chosen != nullptr ? chosen : "1-12";
    const auto first = static_cast<std::uint32_t>(std::stoul(range));
    const auto last = static_cast<std::uint32_t>(std::stoul(range.substr(range.find('-') + 1)));
    return testing::Range(first, last + 1);
}

INSTANTIATE_TEST_SUITE_P(Seed, Scenario, seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace vek::test
