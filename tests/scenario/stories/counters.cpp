/*
 * Wears a counter in the engine, asks the module to reset it, and reads it back through the same
 * server. Whether the reset took effect is judged by how many "counter reset" requests were served
 * before and after the call, so nothing else may reset counters meanwhile.
 */
#include "simulator/counters.h"

#include <gtest/gtest.h>

#include "tests/scenario/story.h"

namespace vek::test {
namespace {

struct Counter {
    const char* mri;
    std::u16string unit;
    std::string name;
    /// What a client sets to reset it.
    const char* resetName;
    // Sent along with `resetName`: 1 for the counters with a separate reset name, 0 for the one
    // that is reset under its own name.
    std::int32_t resetValue;
};

/// Resets worn parts' counters, each of which must then be 0 if the engine has agreed, and unchanged if not.
class CountersStory final : public Story {
public:
    using Story::Story;

    void play() override {
        const std::array<Counter, 4> counters{{
            {"/printer/process", u"process", "PrimaryCleaningWebCounter", "ResetPrimaryCleaningWebCounter",
             1},
            {"/printer/process", u"process", "SecondaryCleaningWebCounter",
             "ResetSecondaryCleaningWebCounter", 1},
            {"/printer/paperOutput/puncherA1", u"puncherA1", "VelmarLubricationRequired",
             "ResetVelmarLubricationCounter", 1},
            {"/printer/paperOutput/stacker2QVX5", u"stacker2QVX5", "NofSheetsWithFlipRings_mc",
             "NofSheetsWithFlipRings_mc", 0},
        }};
        for (int round = 0; round < 10; ++round) {
            reset(dice.pick(counters));
        }
    }

private:
    void reset(const Counter& counter) {
        // At least 1, so that a counter left alone can be told from one reset to 0.
        const std::int32_t wear = dice.between(1, 50'000);
        engine.counters().setUnitCounterValue(counter.unit, {counter.name.begin(), counter.name.end()}, wear);
        const auto server = session->getMaintenanceCounterServer();
        // If 3 were served before and 4 after, 0 is expected; if still 3, `wear` must remain.
        const int before = world.faults.served("counter reset");

        world.stage.callBlocking(
            [&] { server->setMaintenanceCounter(counter.mri, counter.resetName, counter.resetValue); });

        const bool served = world.faults.served("counter reset") > before;
        EXPECT_EQ(server->getMaintenanceCounter(counter.mri, counter.name), served ? 0 : wear)
            << counter.name;
    }
};

}  // namespace

std::unique_ptr<Story> makeCountersStory(World& world) {
    return std::make_unique<CountersStory>(world, "counters");
}

}  // namespace vek::test
