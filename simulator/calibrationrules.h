#pragma once

/// What the engine asks of the writes and jobs of its calibrations.

#include <cstdint>
#include <string>
#include <utility>

#include "simulator/equipment.h"
#include "simulator/memory.h"
#include "simulator/procedures.h"

namespace vek::simulator {

/// Keeps a value from `lowest` to `highest` in `memory`, and refuses any other.
inline Vorn::Writer keepWithin(Memory& memory, std::string name, std::int32_t lowest, std::int32_t highest) {
    return [&memory, name = std::move(name), lowest, highest](std::uint16_t value) {
        if (value < lowest || value > highest) {
            return false;
        }
        memory.setNumber(name, value);
        return true;
    };
}

inline Procedures::Precondition withScanner(const Equipment& equipment, Procedures::Precondition accepts) {
    return [&equipment, accepts = std::move(accepts)](const JobBlock& block) {
        return equipment.hasScanner() && accepts(block);
    };
}

inline Procedures::Precondition withSensor(const Equipment& equipment, Procedures::Precondition accepts) {
    return [&equipment, accepts = std::move(accepts)](const JobBlock& block) {
        return equipment.hasSensor() && equipment.isSensorOperational() && accepts(block);
    };
}

}  // namespace vek::simulator
