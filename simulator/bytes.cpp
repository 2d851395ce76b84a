#include "simulator/bytes.h"

#include <algorithm>
#include <sstream>

namespace vek::simulator {

std::uint16_t get16(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

std::uint32_t get32(const Bytes& bytes, std::size_t offset) {
    return get16(bytes, offset) | std::uint32_t{get16(bytes, offset + 2)} << 16;
}

void put16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    put16(bytes, offset, static_cast<std::uint16_t>(value));
    put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::uint32_t> toWords(const Bytes& bytes) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        words[index / 4] |= std::uint32_t{bytes[index]} << index % 4 * 8;
    }
    return words;
}

Bytes fromWords(const std::vector<std::uint32_t>& words, std::size_t size) {
    Bytes bytes(words.size() * 4);
    for (std::size_t index = 0; index < words.size(); ++index) {
        put32(bytes, index * 4, words[index]);
    }
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

std::string toHex(const Bytes& bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += {digits[byte / 16], digits[byte % 16]};
    }
    return text;
}

Bytes fromHex(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Bytes bytes;
    for (unsigned byte = 0; stream >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

}  // namespace vek::simulator
