#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/responder.h"
#include "tests/scenario/stage.h"

namespace vek::test {

/// Decides how the engine treats each request, and remembers it. Safe from any thread.
///
/// A treatment follows from the seed, the request's line and how often that line has come before, so it does
/// not depend on the order in which the threads happen to run.
class Faults {
public:
    Faults(std::uint32_t seed, Stage& stage);

    /// The policy for the engine's responder.
    simulator::Treatment treat(const std::string& request);

    /// From now on, every request is treated normally.
    void cease();

    /// Whether this seed is one in which the channels drop.
    bool dropsChannels() const { return dropsChannels_; }

    // These count the requests so far whose lines begin with `prefix`.
    int received(std::string_view prefix = {}) const { return served(prefix) + spoilt(prefix); }
    /// Treated normally, at once or after being held. On a channel that is down, they fail all the same.
    int served(std::string_view prefix) const;
    /// Failed or garbled.
    int spoilt(std::string_view prefix) const;
    int garbled(std::string_view prefix) const;
    int held(std::string_view prefix) const;

    /// Every request with its treatment, a line each.
    std::string history() const;

private:
    struct Record {
        std::string request;
        simulator::Treatment treatment;
    };

    simulator::Treatment decide(const std::string& request) const;
    int count(std::string_view prefix, std::initializer_list<simulator::Treatment> treatments) const;

    const std::uint32_t seed_;
    Stage& stage_;
    bool dropsChannels_;

    mutable std::mutex mutex_;
    std::int32_t percentSpoilt_;
    std::int32_t percentHeld_;
    std::vector<Record> records_;
};

}  // namespace vek::test
