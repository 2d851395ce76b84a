#include "engine/vornpayload.h"

#include <climits>
#include <limits>

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::size_t wordSize = sizeof(std::uint32_t);

std::size_t shiftOf(std::size_t offset) {
    return offset % wordSize * CHAR_BIT;
}

template <class Field>
Field read(const PayloadWords& words, std::size_t offset) {
    return static_cast<Field>(words.at(offset / wordSize) >> shiftOf(offset));
}

template <class Field>
void write(PayloadWords& words, std::size_t offset, Field value) {
    const std::uint32_t mask = std::numeric_limits<Field>::max();
    std::uint32_t& word = words.at(offset / wordSize);
    word = (word & ~(mask << shiftOf(offset))) | std::uint32_t{value} << shiftOf(offset);
}

}  // namespace

VornPayload payloadOf(const vorni::IMessage& message) {
    VornPayload payload;
    message.getPayload(payload.words, payload.size);
    return payload;
}

bool holdsExactly(std::int32_t size, const PayloadWords& words, std::size_t bytes) {
    return holdsAtLeast(size, words, bytes) && static_cast<std::size_t>(size) == bytes;
}

bool holdsAtLeast(std::int32_t size, const PayloadWords& words, std::size_t bytes) {
    const auto claimed = static_cast<std::size_t>(size);
    return size >= 0 && claimed >= bytes && claimed <= words.size() * wordSize;
}

PayloadWords zeroedPayload(std::size_t bytes) {
    return PayloadWords((bytes + wordSize - 1) / wordSize);
}

std::uint8_t read8(const PayloadWords& words, std::size_t offset) {
    return read<std::uint8_t>(words, offset);
}

std::uint16_t read16(const PayloadWords& words, std::size_t offset) {
    return read<std::uint16_t>(words, offset);
}

std::uint32_t read32(const PayloadWords& words, std::size_t offset) {
    return read<std::uint32_t>(words, offset);
}

void write8(PayloadWords& words, std::size_t offset, std::uint8_t value) {
    write(words, offset, value);
}

void write16(PayloadWords& words, std::size_t offset, std::uint16_t value) {
    write(words, offset, value);
}

void write32(PayloadWords& words, std::size_t offset, std::uint32_t value) {
    write(words, offset, value);
}

}  // namespace vek::dvcprx::xtms_halvo
