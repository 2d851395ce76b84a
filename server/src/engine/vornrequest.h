#pragma once

/// The messages that the module sends on the command channel.

#include <cstdint>
#include <vector>

#include "engine/vornpayload.h"

namespace vek::dvcprx::xtms_halvo {

/// Names a data item of the engine, in one to six words.
using VornPath = std::vector<std::uint16_t>;

/// The code of a user message.
using CommandWord = std::uint16_t;

// The data items (SUID) that are inquired or subscribed to by number.
inline constexpr std::uint16_t YS_SUID_DEVMODEL = 0;
inline constexpr std::uint16_t YS_SUID_SCANCAPA = 651;
inline constexpr std::uint16_t YS_SUID_RCSTATUS = 728;
inline constexpr std::uint16_t adjustEventDataItem = 434;

enum class MessageClass : std::uint32_t { core = 0x100, user = 0x1B0 };

enum class ReadCode : std::uint32_t {
    usual = 0x2F0,
    /// For a path that begins 1, 5, 1.
    setting = 0x2F1,
};

enum class ReplyCheck {
    /// Every reply is passed on: `VornCoreMessageResult`.
    none,
    /// Only a good status reply is a success: `VornUserMessageResult`.
    status,
};

struct VornRequest {
    MessageClass messageClass;
    std::uint32_t code;
    std::uint32_t size;
    PayloadWords words;
    ReplyCheck replyCheck;
};

/// The first 16 bytes of a core read or write.
class VornCoreMessageHeader {
public:
    /// Throws `std::length_error` for a path of more than six words.
    explicit VornCoreMessageHeader(VornPath path);

    /// `payload` must be zeroed.
    void writeTo(PayloadWords& payload) const;

private:
    VornPath path_;
};

VornRequest coreRead(VornPath path, std::uint16_t bytesToRead, ReadCode code = ReadCode::usual);
/// The code is 0x3F0 whatever the path, also for one that is read with `ReadCode::setting`.
VornRequest coreWrite(VornPath path, std::uint16_t value);
VornRequest engineInquiry(std::uint16_t dataItem);
VornRequest userMessage(CommandWord command, PayloadWords payload = {},
                        ReplyCheck check = ReplyCheck::status);

}  // namespace vek::dvcprx::xtms_halvo
