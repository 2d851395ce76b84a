#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "simulator/engine.h"
#include "tests/support/calls.h"
#include "tests/support/files.h"
#include "vek/platform/controller.h"
#include "vek/platform/tracecontrol.h"

namespace vek::dvcprx::xtms_halvo {}

namespace vek::test {

// Tests are written in this namespace, and speak of all of these.
using namespace dvcprx::xtms_halvo;
using namespace iface;
using simulator::Treatment;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Gives a test a fresh controller folder with the engine settings, and the simulated engine. All traces are
/// on. The test fails on any fatal entry that it does not take.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest();
    ~ControllerTest() override;

    /// Comes to rest before the members of a derived fixture go.
    void TearDown() override { settle(); }

    simulator::Engine& engine() { return *engine_; }
    simulator::Responder& responder() { return engine_->responder(); }

    /// Returns when every active object is idle.
    static void settle();

    /// Ends the engine and the platform, and brings them up again on the same folder, as in a new run.
    /// Whatever was made of the module before is of no use afterwards.
    void restartController();

    // Each of these settles, and returns what was written since the last call of its kind.
    std::vector<std::string> takeFatals();
    /// Only the traces whose texts begin with `prefix` are returned.
    std::vector<std::string> takeTraces(std::string_view prefix = {});
    std::vector<trace::Entry> takeEntries(trace::Entry::Kind kind);
    /// Entries of every kind, in the order in which they were written.
    std::vector<trace::Entry> takeEntries();

private:
    void bringUp();

    TemporaryFolder root_;
    std::mutex entriesMutex_;
    std::vector<trace::Entry> entries_;
    std::optional<platform::Controller> controller_;
    std::optional<simulator::Engine> engine_;
};

}  // namespace vek::test
