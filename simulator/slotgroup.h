#pragma once

#include <cstdint>
#include <string>

#include "simulator/memory.h"
#include "simulator/vorn.h"

namespace vek::simulator {

/// The records of three calibration slots, which outlast a run. Safe from any thread.
///
/// Its lines are "vorn read NAME slot 2".
class SlotGroup {
public:
    /// The path of a record is `path` and one more word.
    SlotGroup(Vorn& vorn, Memory& memory, const Vorn::Path& path, std::string name);

    /// 0 for an empty slot.
    std::uint16_t mediumId(std::int32_t slot) const;
    /// `date` reads like "2019/04/30 09:15".
    void fill(std::int32_t slot, std::uint16_t mediumId, const std::string& date = now());

private:
    static std::string now();

    std::string nameOf(std::int32_t slot) const;
    Bytes record(std::int32_t slot) const;

    Memory& memory_;
    const std::string name_;
};

}  // namespace vek::simulator
