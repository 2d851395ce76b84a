#pragma once

/// The payload of a command-channel message. Offsets are in bytes and count through the words from the least
/// significant byte of the first; a field lies within one word.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "skeleton/namespaces.h"
#include "vek/vorni.h"

namespace vek::dvcprx::xtms_halvo {

using PayloadWords = std::vector<std::uint32_t>;

/// A payload as it arrived. Its size is only a claim until `holdsExactly` or `holdsAtLeast` has accepted it.
struct VornPayload {
    std::int32_t size = 0;
    PayloadWords words;
};

VornPayload payloadOf(const vorni::IMessage& message);

// Both are false for a negative size, and for one that claims more than `words` holds.
bool holdsExactly(std::int32_t size, const PayloadWords& words, std::size_t bytes);
bool holdsAtLeast(std::int32_t size, const PayloadWords& words, std::size_t bytes);

/// Enough zero words for that many bytes.
PayloadWords zeroedPayload(std::size_t bytes);

// These throw `std::out_of_range` for an offset beyond the words.
std::uint8_t read8(const PayloadWords& words, std::size_t offset);
std::uint16_t read16(const PayloadWords& words, std::size_t offset);
std::uint32_t read32(const PayloadWords& words, std::size_t offset);
void write8(PayloadWords& words, std::size_t offset, std::uint8_t value);
void write16(PayloadWords& words, std::size_t offset, std::uint16_t value);
void write32(PayloadWords& words, std::size_t offset, std::uint32_t value);

/// What a 16-bit field keeps of a client's number.
constexpr std::uint16_t low16(std::int32_t number) {
    return static_cast<std::uint16_t>(number);
}

}  // namespace vek::dvcprx::xtms_halvo
