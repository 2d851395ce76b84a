#include "simulator/manualshading.h"

namespace vek::simulator {
namespace {

constexpr std::size_t tableSize = 360;
constexpr std::size_t replyHeadSize = 12;
constexpr std::int32_t largestCorrection = 127;
constexpr const char* nameInMemory = "manual shading table";

bool isValidTable(const Bytes& table) {
    if (table.size() != tableSize) {
        return false;
    }
    for (std::size_t at = 0; at < tableSize; at += sizeof(std::int32_t)) {
        const auto value = static_cast<std::int32_t>(get32(table, at));
        if (value < -largestCorrection || value > largestCorrection) {
            return false;
        }
    }
    return true;
}

}  // namespace

ManualShading::ManualShading(Vorn& vorn, Memory& memory) : memory_(memory) {
    vorn.onOrder(0x63, "shading retrieve", [this](const Bytes&) {
        retrieved_ = storedTable();
        return true;
    });
    vorn.onFetch(0x64, "shading table", [this] {
        Bytes reply = retrieved_;
        reply.insert(reply.begin(), replyHeadSize, 0);
        return reply;
    });
    vorn.onOrder(0x65, "shading update", [this](const Bytes& table) {
        const bool valid = isValidTable(table);
        if (valid) {
            updated_ = table;
        }
        return valid;
    });
    vorn.onOrder(0x67, "shading store", [this](const Bytes&) {
        if (updated_) {
            memory_.setText(nameInMemory, toHex(*updated_));
        }
        return true;
    });
}

Bytes ManualShading::storedTable() const {
    Bytes table = fromHex(memory_.text(nameInMemory).value_or(""));
    table.resize(tableSize);
    return table;
}

}  // namespace vek::simulator
