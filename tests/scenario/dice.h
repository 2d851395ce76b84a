#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace vek::test {

/// Numbers that follow from a seed and a name, whatever other dice are thrown meanwhile. For one thread.
class Dice {
public:
    Dice(std::uint32_t seed, const std::string& name) {
        const std::string text = std::to_string(seed) + name;
        std::seed_seq sequence(text.begin(), text.end());
        numbers_.seed(sequence);
    }

    /// Both limits can come up.
    std::int32_t between(std::int32_t lowest, std::int32_t highest) {
        return lowest + static_cast<std::int32_t>(numbers_() % (highest - lowest + 1));
    }

    bool oneIn(std::int32_t count) { return between(1, count) == 1; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[between(0, static_cast<std::int32_t>(std::size(choices)) - 1)];
    }

private:
    std::minstd_rand numbers_;
};

}  // namespace vek::test
