#include "simulator/slotgroup.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "simulator/media.h"
#include "vek/platform/clock.h"

namespace vek::simulator {
namespace {

constexpr std::uint16_t firstSlotWord = 16;

// A record: the tag of a read, the medium id with its high byte first, and the date as text.
constexpr std::size_t mediumIdAt = 6;
constexpr std::size_t dateAt = 8;
constexpr std::size_t recordSize = 24;

}  // namespace

SlotGroup::SlotGroup(Vorn& vorn, Memory& memory, const Vorn::Path& path, std::string name)
    : memory_(memory), name_(std::move(name)) {
    for (std::int32_t slot = 1; slot <= numberOfCalibrationSlots; ++slot) {
        Vorn::Path slotPath = path;
        slotPath.push_back(static_cast<std::uint16_t>(firstSlotWord + slot - 1));
        vorn.onRead(slotPath, nameOf(slot), [this, slot] { return record(slot); });
    }
}

std::uint16_t SlotGroup::mediumId(std::int32_t slot) const {
    return static_cast<std::uint16_t>(memory_.number(nameOf(slot) + " medium"));
}

void SlotGroup::fill(std::int32_t slot, std::uint16_t mediumId, const std::string& date) {
    memory_.setText(nameOf(slot) + " date", date);
    memory_.setNumber(nameOf(slot) + " medium", mediumId);
}

std::string SlotGroup::now() {
    const std::tm time = platform::localTimeNow();
    std::ostringstream text;
    text << std::put_time(&time, "%Y/%m/%d %H:%M");
    return text.str();
}

std::string SlotGroup::nameOf(std::int32_t slot) const {
    return name_ + " slot " + std::to_string(slot);
}

Bytes SlotGroup::record(std::int32_t slot) const {
    const std::uint16_t id = mediumId(slot);
    const std::string date = memory_.text(nameOf(slot) + " date").value_or("");

    Bytes bytes(recordSize);
    put16(bytes, 0, 0xFFFF);
    bytes[mediumIdAt] = static_cast<std::uint8_t>(id >> 8);
    bytes[mediumIdAt + 1] = static_cast<std::uint8_t>(id);
    std::copy_n(date.begin(), std::min(date.size(), recordSize - dateAt), bytes.begin() + dateAt);
    return bytes;
}

}  // namespace vek::simulator
