#include "engine/vornrequest.h"

#include <stdexcept>
#include <utility>

namespace vek::dvcprx::xtms_halvo {
namespace {

namespace header {
constexpr std::size_t tagAt = 0;
constexpr std::size_t pathLengthAt = 2;
constexpr std::size_t pathAt = 4;
constexpr std::uint16_t tag = 0xFFFD;
constexpr std::size_t longestPath = 6;
}  // namespace header

// What follows the header in a read and in a write.
namespace access {
constexpr std::size_t tagAt = 16;
constexpr std::size_t lengthAt = 18;
constexpr std::size_t valueAt = 24;
constexpr std::uint16_t readTag = 0xFFFF;
constexpr std::uint16_t writeTag = 0xFFFE;
constexpr std::uint32_t readSize = 20;
constexpr std::uint32_t writeSize = 26;
constexpr std::uint32_t writeCode = 0x3F0;
}  // namespace access

namespace inquiry {
constexpr std::size_t lengthAt = 4;
constexpr std::size_t dataItemAt = 6;
constexpr std::uint32_t size = 8;
constexpr std::uint32_t code = 0x2F7;
}  // namespace inquiry

VornRequest coreMessage(std::uint32_t code, std::uint32_t size) {
    return {MessageClass::core, code, size, zeroedPayload(size), ReplyCheck::none};
}

}  // namespace

VornCoreMessageHeader::VornCoreMessageHeader(VornPath path) : path_(std::move(path)) {
    if (path_.size() > header::longestPath) {
        throw std::length_error("the path of a data item has at most six words");
    }
}

void VornCoreMessageHeader::writeTo(PayloadWords& payload) const {
    std::uint16_t pathLength = 0;
    for (const std::uint16_t word : path_) {
        write16(payload, header::pathAt + pathLength, word);
        pathLength += sizeof word;
    }
    write16(payload, header::tagAt, header::tag);
    write16(payload, header::pathLengthAt, pathLength);
}

VornRequest coreRead(VornPath path, std::uint16_t bytesToRead, ReadCode code) {
    VornRequest request = coreMessage(static_cast<std::uint32_t>(code), access::readSize);
    VornCoreMessageHeader(std::move(path)).writeTo(request.words);
    write16(request.words, access::tagAt, access::readTag);
    write16(request.words, access::lengthAt, bytesToRead);
    return request;
}

VornRequest coreWrite(VornPath path, std::uint16_t value) {
    VornRequest request = coreMessage(access::writeCode, access::writeSize);
    VornCoreMessageHeader(std::move(path)).writeTo(request.words);
    write16(request.words, access::tagAt, access::writeTag);
    write16(request.words, access::lengthAt, sizeof value);
    write16(request.words, access::valueAt, value);
    return request;
}

VornRequest engineInquiry(std::uint16_t dataItem) {
    VornRequest request = coreMessage(inquiry::code, inquiry::size);
    write16(request.words, inquiry::lengthAt, sizeof dataItem);
    write16(request.words, inquiry::dataItemAt, dataItem);
    return request;
}

VornRequest userMessage(CommandWord command, PayloadWords payload, ReplyCheck check) {
    const auto size = static_cast<std::uint32_t>(payload.size() * sizeof(std::uint32_t));
    return {MessageClass::user, command, size, std::move(payload), check};
}

}  // namespace vek::dvcprx::xtms_halvo
