#include "engine/adjustevent.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::size_t markerAt = 0;
constexpr std::size_t kindAt = 8;
constexpr std::size_t detailAt = 10;
constexpr std::size_t reasonAt = 12;
constexpr std::size_t eventSize = 20;

enum class Kind : std::uint16_t { result = 1, awaitingChart = 2, busy = 4, suspended = 5 };

constexpr std::uint32_t endMarker = 0xFFFFFFFF;
constexpr std::uint16_t completedDetail = 1;

// No detail asks for the print of chart 1.
constexpr std::uint16_t printChart2Detail = 0x20;
constexpr std::uint16_t printChart4Detail = 0x22;
constexpr std::uint16_t scanChart1Detail = 0x23;
constexpr std::uint16_t scanChart4Detail = 0x26;

/// The one reason for a suspension that a client is told as 0; all others are 1.
constexpr std::uint16_t distinguishedReason = 0x290F;

void reportAwaitedChart(std::uint16_t detail, mfpi::IEngineClient& client) {
    if (detail >= printChart2Detail && detail <= printChart4Detail) {
        client.awaitingChartPrint(detail - printChart2Detail + 2);
    } else if (detail >= scanChart1Detail && detail <= scanChart4Detail) {
        client.awaitingChartScan(detail - scanChart1Detail + 1);
    }
}

void reportEnd(std::uint16_t detail, mfpi::IEngineClient& client) {
    if (detail == completedDetail) {
        client.procedureCompleted();
    } else {
        client.procedureFailed();
    }
}

}  // namespace

void reportAdjustEvent(const VornPayload& event, mfpi::IEngineClient& client) {
    const auto& [size, words] = event;
    if (!holdsExactly(size, words, eventSize)) {
        return;
    }
    switch (static_cast<Kind>(read16(words, kindAt))) {
        case Kind::result:
            if (read32(words, markerAt) == endMarker) {
                reportEnd(read16(words, detailAt), client);
            }
            break;
        case Kind::awaitingChart:
            reportAwaitedChart(read16(words, detailAt), client);
            break;
        case Kind::busy:
            client.procedureBusy();
            break;
        case Kind::suspended:
            client.procedureSuspended(read16(words, reasonAt) == distinguishedReason ? 0 : 1);
            break;
    }
}

}  // namespace vek::dvcprx::xtms_halvo
