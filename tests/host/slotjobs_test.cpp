#include <sstream>

#include "tests/support/controllertest.h"
#include "tests/support/hostprocess.h"

namespace vek::test {
namespace {

using testing::StartsWith;

/// The answers that `run` has printed and that begin with `prefix`.
std::vector<std::string> answers(const Outcome& run, const std::string& prefix) {
    constexpr std::string_view indent = "    ";
    std::vector<std::string> found;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);) {
        if (line.starts_with(std::string(indent) + prefix)) {
            found.push_back(line.substr(indent.size()));
        }
    }
    return found;
}

TEST(SlotJobs, WhatIsRegisteredAndCalibratedInOneRunIsReportedInTheNext) {
    const struct {
        const char* job;
        const char* state;
        const char* before;
        const char* after;
    } cases[] = {
        {"ksel", "KSEL is", "KSEL is off, never calibrated", "KSEL is on, calibrated with slot 2 on 2"},
        {"gradation", "gradation last", "gradation last calibrated: never", "gradation last calibrated: 2"},
    };
    // One root for both: neither job may show what the other has left.
    const TemporaryFolder root;
    for (const auto& given : cases) {
        SCOPED_TRACE(given.job);
        const Outcome first = runHost(root, given.job);
        ASSERT_EQ(first.status, 0) << first.output;
        const auto states = answers(first, given.state);
        const auto slots = answers(first, "slot 2");
        const auto filled = StartsWith("slot 2: Silk A3, 120 g/m2, registered 2");
        ASSERT_THAT(states, ElementsAre(given.before, StartsWith(given.after)));
        ASSERT_THAT(slots, ElementsAre("slot 2: unused", filled, filled));
        EXPECT_THAT(answers(first, "slot 1"), ElementsAre("slot 1: unused", "slot 1: unused"));
        EXPECT_THAT(first.output, HasSubstr("no longer following the slots"));

        const Outcome second = runHost(root, given.job);
        ASSERT_EQ(second.status, 0) << second.output;
        EXPECT_THAT(answers(second, given.state), ElementsAre(states.back(), StartsWith(given.after)));
        EXPECT_THAT(answers(second, "slot 2"), ElementsAre(slots.back(), filled, filled));
    }
}

TEST(SlotJobs, LeaveTheEngineConnectedForTheNextJob) {
    const TemporaryFolder root;
    const Outcome run = runHost(root, "gradation ksel ksel gradation procedure");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(SlotJobs, AJobThatFailsHalfwayGivesBackWhatItTook) {
    const TemporaryFolder root;
    ASSERT_EQ(runHost(root, "procedure").status, 0);
    // The engine refuses every job of an owner that it does not know.
    writeFile((root.path() / "C/vek/repro/config/engine.toml").string(),
              "[job]\nidentifier = \"" + std::string(32, '0') + "\"\n");
    const std::pair<const char*, const char*> cases[] = {
        {"ksel", "job ksel failed: print the registration chart: the engine does not print"},
        {"gradation", "job gradation failed: print and scan the reference chart"},
    };
    for (const auto& [job, failure] : cases) {
        const Outcome run = runHost(root, job);

        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr(failure));
        EXPECT_EQ(answers(run, "the medium is free again").size(), 1) << run.output;
        EXPECT_EQ(answers(run, "no longer following the slots").size(), 1);
        EXPECT_THAT(run.output, HasSubstr("gone from the process"));
    }
}

}  // namespace
}  // namespace vek::test
