#include "tests/scenario/fatalentries.h"

#include <limits>

#include <gmock/gmock.h>

#include "vek/platform/tracecontrol.h"

namespace vek::test {

FatalEntries::FatalEntries() {
    trace::setObserver([this](const trace::Entry& entry) {
        if (entry.kind == trace::Entry::Kind::fatal) {
            const std::lock_guard lock(mutex_);
            texts_.push_back(entry.text);
        }
    });
}

FatalEntries::~FatalEntries() {
    trace::setObserver({});
    EXPECT_THAT(texts_, testing::IsEmpty()) << "Fatal entries that the faults do not account for";
}

void FatalEntries::excuse(const Faults& faults) {
    const int ifChannelsDrop = faults.dropsChannels() ? std::numeric_limits<int>::max() : 0;

    excuse("^ZARP Error$", faults.garbled("zarp ") - faults.garbled("zarp info"));
    // A store that comes late takes the next correction's first channels, so the engine refuses the others.
    excuse("^Failed to send calibration data",
           std::max(faults.spoilt("accessor send") + faults.held("shading store"), ifChannelsDrop));

    // A settings server takes no channel event while it is still registering, and no report or reset while it
    // is telling the slots anew, which its client cannot foresee.
    for (const char* method : {"mfpi::engine_client::(connected_to|disconnected_from)_(accessor|vorn)",
                               "[a-z_:]+_performed_server::[a-z_]+_performed",
                               "xtmi::ksel_settings_server::reset_ksel_calibration"}) {
        excuse(std::string("^PELK: Illegal call of implemented method \"") + method + '"', ifChannelsDrop);
    }
}

void FatalEntries::excuse(const std::string& pattern, int most) {
    const auto matches = testing::Matches(testing::ContainsRegex(pattern));
    const std::lock_guard lock(mutex_);
    std::erase_if(texts_, [&](const std::string& text) { return matches(text) && most-- > 0; });
}

}  // namespace vek::test
