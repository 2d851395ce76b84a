#include "engine/slotreply.h"

#include "engine/vornpayload.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

/// 16 bits, the more significant byte first.
constexpr std::size_t mediumIdOffset = 6;

struct DecimalField {
    std::size_t offset;
    std::size_t digits;
};

// "2019/04/30 09:15", with any bytes as separators.
constexpr DecimalField year{8, 4};
constexpr DecimalField month{13, 2};
constexpr DecimalField day{16, 2};
constexpr DecimalField hours{19, 2};
constexpr DecimalField minutes{22, 2};

int c2n(int byte) {
    if (byte < '0' || byte > '9') {
        VEK_TRACE("Unexpected byte 0x%02x received, 'repairing' using 0.", byte);
        return 0;
    }
    return byte - '0';
}

std::int32_t readDecimal(const PayloadWords& words, DecimalField field) {
    std::int32_t value = 0;
    for (std::size_t digit = 0; digit < field.digits; ++digit) {
        value = value * 10 + c2n(read8(words, field.offset + digit));
    }
    return value;
}

xtmi::DateTime readDateTime(const PayloadWords& words) {
    xtmi::DateTime dateTime;
    dateTime.setYear(readDecimal(words, year));
    dateTime.setMonth(readDecimal(words, month));
    dateTime.setDay(readDecimal(words, day));
    dateTime.setHours(readDecimal(words, hours));
    dateTime.setMinutes(readDecimal(words, minutes));
    return dateTime;
}

bool extractSlotInfoFromVornMessage(const vorni::IMessage& reply, const char* label, mfpi::SlotInfo& info) {
    const VornPayload payload = payloadOf(reply);
    VEK_TRACE("Received data size (in bytes): %d", payload.size);
    if (!holdsAtLeast(payload.size, payload.words, slotReplySize)) {
        return false;
    }
    for (int index = 0; index < slotReplySize; ++index) {
        VEK_TRACE("%s data[%d]=0x%02x", label, index, read8(payload.words, index));
    }
    info.setMediumId(read8(payload.words, mediumIdOffset) * 256U + read8(payload.words, mediumIdOffset + 1));
    if (info.getMediumId() != 0) {
        info.setRegistrationDateTime(readDateTime(payload.words));
    }
    return true;
}

}  // namespace

bool extractSlotInfoFromVornMessage(const vorni::IMessage& reply, mfpi::KselSlotInfo& info) {
    return extractSlotInfoFromVornMessage(reply, "KSEL", info);
}

bool extractSlotInfoFromVornMessage(const vorni::IMessage& reply,
                                    mfpi::AutoGradationAdjustmentSlotInfo& info) {
    return extractSlotInfoFromVornMessage(reply, "AGA", info);
}

}  // namespace vek::dvcprx::xtms_halvo
