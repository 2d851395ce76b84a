#include <algorithm>
#include <array>
#include <utility>

#include "engine/vorn.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::size_t scannerDataSize = 4;

constexpr std::size_t sensorDataSize = 28;
constexpr std::size_t sensorFlagsAt = 16;
constexpr std::uint32_t sensorPresentFlag = 1U << 31;

// The shading table is a record for each position, between a first and a last record that carry nothing.
namespace shading {
constexpr std::size_t positions = xtmi::ManualShadingCorrectionTable::rowLength;
constexpr std::size_t recordSize = 24;
constexpr std::size_t tableSize = (positions + 2) * recordSize;
constexpr std::size_t replyHeadSize = 12;
constexpr std::int32_t limit = xtmi::ManualShadingCorrectionTable::largestCorrection;

/// In the order of the values within a record.
enum Colour : std::size_t { yellow, magenta, cyan, black, colours };
using Rows = std::array<xtmi::ManualShadingCorrectionRow, colours>;

Rows rowsOf(const xtmi::ManualShadingCorrectionTable& values) {
    return {values.getY(), values.getM(), values.getC(), values.getK()};
}

std::size_t offsetOf(std::size_t position, std::size_t colour) {
    return (position + 1) * recordSize + colour * sizeof(std::int32_t);
}
}  // namespace shading

const char* textOf(bool value) {
    return value ? "TRUE" : "FALSE";
}

bool decodeScannerPresent(const PayloadWords& words, std::size_t dataAt) {
    const std::uint16_t x = read16(words, dataAt);
    const std::uint16_t y = read16(words, dataAt + sizeof x);
    VEK_TRACE("decodeScannerPresent x = %d y = %d", x, y);
    return x != 0 || y != 0;
}

}  // namespace

bool decodeScannerInfoEvent(std::int32_t size, const PayloadWords& words, bool& present) {
    if (!holdsExactly(size, words, scannerDataSize)) {
        return false;
    }
    present = decodeScannerPresent(words, 0);
    return true;
}

bool decodeScannerInfoInquiry(std::int32_t size, const PayloadWords& words, bool& present) {
    if (!holdsExactly(size, words, inquiryReplyHeadSize + scannerDataSize)) {
        VEK_TRACE("DecodeScannerInfo returning false");
        return false;
    }
    present = decodeScannerPresent(words, inquiryReplyHeadSize);
    VEK_TRACE("DecodeScannerInfo, present = %s", textOf(present));
    return true;
}

bool decodeSensorInfoEvent(std::int32_t size, const PayloadWords& words, bool& present) {
    if (!holdsExactly(size, words, sensorDataSize)) {
        VEK_TRACE("decodeSensorInfoEvent returning false");
        return false;
    }
    present = (read32(words, sensorFlagsAt) & sensorPresentFlag) != 0;
    VEK_TRACE("decodeSensorInfoEvent, present = %s", textOf(present));
    return true;
}

bool decodeSensorInfoInquiry(std::int32_t size, const PayloadWords& words, bool& present) {
    if (!holdsExactly(size, words, inquiryReplyHeadSize + sensorDataSize)) {
        VEK_TRACE("decodeSensorInfoInquiry returning false");
        return false;
    }
    present = (read32(words, inquiryReplyHeadSize + sensorFlagsAt) & sensorPresentFlag) != 0;
    VEK_TRACE("decodeSensorInfoInquiry, present = %s", textOf(present));
    return true;
}

bool decodeManualShadingCorrectionValues(std::int32_t size, const PayloadWords& words,
                                         xtmi::ManualShadingCorrectionTable& values) {
    using namespace shading;
    if (!holdsExactly(size, words, replyHeadSize + tableSize)) {
        return false;
    }
    Rows rows;
    for (std::size_t position = 0; position < positions; ++position) {
        for (std::size_t colour = 0; colour < colours; ++colour) {
            const auto value =
                static_cast<std::int32_t>(read32(words, replyHeadSize + offsetOf(position, colour)));
            if (value < -limit || value > limit) {
                return false;
            }
            rows[colour].push_back(value);
        }
    }
    values.setC(std::move(rows[cyan]));
    values.setM(std::move(rows[magenta]));
    values.setY(std::move(rows[yellow]));
    values.setK(std::move(rows[black]));
    return true;
}

bool hasEngineRowLength(const xtmi::ManualShadingCorrectionTable& values) {
    const shading::Rows rows = shading::rowsOf(values);
    return std::all_of(rows.begin(), rows.end(),
                       [](const auto& row) { return row.size() == shading::positions; });
}

void encodeManualShadingCorrectionValues(const xtmi::ManualShadingCorrectionTable& values,
                                         std::uint32_t& size, PayloadWords& words) {
    using namespace shading;
    const Rows rows = rowsOf(values);
    size = tableSize;
    words = zeroedPayload(tableSize);
    for (std::size_t position = 0; position < positions; ++position) {
        for (std::size_t colour = 0; colour < colours; ++colour) {
            write32(words, offsetOf(position, colour), static_cast<std::uint32_t>(rows[colour].at(position)));
        }
    }
}

}  // namespace vek::dvcprx::xtms_halvo
