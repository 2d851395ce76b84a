#pragma once

/// Messages as the engine sees them: plain bytes, with numbers least significant byte first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vek::simulator {

using Bytes = std::vector<std::uint8_t>;

// These throw `std::out_of_range` for a field beyond the bytes.
std::uint16_t get16(const Bytes& bytes, std::size_t offset);
std::uint32_t get32(const Bytes& bytes, std::size_t offset);
void put16(Bytes& bytes, std::size_t offset, std::uint16_t value);
void put32(Bytes& bytes, std::size_t offset, std::uint32_t value);

/// The last word is filled up with zeros.
std::vector<std::uint32_t> toWords(const Bytes& bytes);
/// The first `size` bytes, or all if there are fewer.
Bytes fromWords(const std::vector<std::uint32_t>& words, std::size_t size);

/// "FD FF 06 00"
std::string toHex(const Bytes& bytes);
Bytes fromHex(std::string_view text);

}  // namespace vek::simulator
