#pragma once

#include <optional>

#include "simulator/bytes.h"
#include "simulator/memory.h"
#include "simulator/vorn.h"

namespace vek::simulator {

/// The table of the manual shading correction. What is stored outlasts a run, and is all zero at first.
///
/// "vorn order shading retrieve" makes the stored table the one that "vorn fetch shading table" answers with.
/// "vorn order shading update" hands in a table, which has no effect before "vorn order shading store"; it
/// fails if a value lies outside -127 to 127.
class ManualShading {
public:
    ManualShading(Vorn& vorn, Memory& memory);

private:
    Bytes storedTable() const;

    Memory& memory_;
    // On the engine's thread only.
    Bytes retrieved_ = storedTable();
    std::optional<Bytes> updated_;
};

}  // namespace vek::simulator
