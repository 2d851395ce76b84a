#include "tests/support/controllertest.h"

#include <algorithm>
#include <utility>

#include "host/sampledata.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/paths.h"

namespace vek::test {
namespace {

std::vector<std::string> textsOf(const std::vector<trace::Entry>& entries, std::string_view prefix = {}) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        if (entry.text.starts_with(prefix)) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

}  // namespace

ControllerTest::ControllerTest() {
    trace::setLevel(3);
    trace::setObserver([this](const trace::Entry& entry) {
        const std::lock_guard lock(entriesMutex_);
        entries_.push_back(entry);
    });
    platform::setRoot(root_.path());
    host::layEngineSettings(XTMS_ENGINE_SETTINGS);
    bringUp();
}

ControllerTest::~ControllerTest() {
    engine_.reset();
    controller_.reset();
    EXPECT_THAT(takeFatals(), IsEmpty()) << "Fatal entries that the test did not expect";
    trace::setObserver({});
}

void ControllerTest::bringUp() {
    controller_.emplace(root_.path());
    platform::loadEngineSettings();
    engine_.emplace();
}

void ControllerTest::settle() {
    platform::waitUntilIdle();
}

void ControllerTest::restartController() {
    engine_.reset();
    controller_.reset();
    bringUp();
}

std::vector<std::string> ControllerTest::takeFatals() {
    return textsOf(takeEntries(trace::Entry::Kind::fatal));
}

std::vector<std::string> ControllerTest::takeTraces(std::string_view prefix) {
    return textsOf(takeEntries(trace::Entry::Kind::trace), prefix);
}

std::vector<trace::Entry> ControllerTest::takeEntries(trace::Entry::Kind kind) {
    settle();
    const std::lock_guard lock(entriesMutex_);
    const auto first = std::stable_partition(
        entries_.begin(), entries_.end(), [kind](const trace::Entry& entry) { return entry.kind != kind; });
    std::vector<trace::Entry> taken(first, entries_.end());
    entries_.erase(first, entries_.end());
    return taken;
}

std::vector<trace::Entry> ControllerTest::takeEntries() {
    settle();
    const std::lock_guard lock(entriesMutex_);
    return std::exchange(entries_, {});
}

}  // namespace vek::test
