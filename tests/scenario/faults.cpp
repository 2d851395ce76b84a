#include "tests/scenario/faults.h"

#include <algorithm>
#include <array>

#include "tests/scenario/dice.h"

namespace vek::test {

using simulator::Treatment;

Faults::Faults(std::uint32_t seed, Stage& stage) : seed_(seed), stage_(stage) {
    Dice dice(seed, "faults");
    dropsChannels_ = !dice.oneIn(3);
    percentSpoilt_ = dice.pick(std::array{2, 8, 15, 30});
    percentHeld_ = dice.pick(std::array{3, 15, 40});
}

Treatment Faults::treat(const std::string& request) {
    std::unique_lock lock(mutex_);
    const Treatment treatment = decide(request);
    records_.push_back({request, treatment});
    lock.unlock();

    stage_.update([] {});
    return treatment;
}

void Faults::cease() {
    const std::lock_guard lock(mutex_);
    percentSpoilt_ = 0;
    percentHeld_ = 0;
}

int Faults::served(std::string_view prefix) const {
    return count(prefix, {Treatment::normal, Treatment::hold});
}

int Faults::spoilt(std::string_view prefix) const {
    return count(prefix, {Treatment::fail, Treatment::garble});
}

int Faults::garbled(std::string_view prefix) const {
    return count(prefix, {Treatment::garble});
}

int Faults::held(std::string_view prefix) const {
    return count(prefix, {Treatment::hold});
}

std::string Faults::history() const {
    constexpr std::array marks{"         ", "failed   ", "garbled  ", "held     "};
    const std::lock_guard lock(mutex_);
    std::string text;
    for (const Record& record : records_) {
        text += marks.at(static_cast<std::size_t>(record.treatment)) + record.request + '\n';
    }
    return text;
}

Treatment Faults::decide(const std::string& request) const {
    const auto earlier = std::count_if(records_.begin(), records_.end(),
                                       [&](const Record& record) { return record.request == request; });
    Dice dice(seed_, request + '#' + std::to_string(earlier));
    const std::int32_t percent = dice.between(1, 100);
    if (percent <= percentSpoilt_) {
        return dice.oneIn(2) ? Treatment::fail : Treatment::garble;
    }
    return percent <= percentSpoilt_ + percentHeld_ ? Treatment::hold : Treatment::normal;
}

int Faults::count(std::string_view prefix, std::initializer_list<Treatment> treatments) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const Record& record) {
        return record.request.starts_with(prefix) &&
               std::find(treatments.begin(), treatments.end(), record.treatment) != treatments.end();
    }));
}

}  // namespace vek::test
