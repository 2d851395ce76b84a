#include "simulator/procedures.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace vek::simulator {
namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t abortCommand = 0x100;
constexpr std::uint32_t adjustItem = 434;

constexpr std::uint32_t endMarker = 0xFFFFFFFF;
constexpr std::uint16_t resultKind = 1;
constexpr std::uint16_t awaitingKind = 2;
constexpr std::uint16_t busyKind = 4;

std::optional<JobBlock> decodeJobBlock(const Bytes& bytes) {
    constexpr std::size_t blockSize = 96;
    constexpr std::size_t ownerAt = 28;
    constexpr auto ownerAndJobName = "XTMS-SAMPLE-JOB!Calibration\0"sv;
    if (bytes.size() != blockSize ||
        !std::equal(ownerAndJobName.begin(), ownerAndJobName.end(), bytes.begin() + ownerAt)) {
        return std::nullopt;
    }
    return JobBlock{.sheetNumber = get16(bytes, 0),
                    .sheetCount = get16(bytes, 2),
                    .tray = get16(bytes, 4),
                    .paperSize = get16(bytes, 6),
                    .processSpeed = get16(bytes, 16),
                    .jobKind = get16(bytes, 26)};
}

}  // namespace

Progress Progress::busy() {
    return {.kind = busyKind};
}

Progress Progress::completed() {
    return {.marker = endMarker, .kind = resultKind, .detail = 1};
}

Progress Progress::failed() {
    return {.marker = endMarker, .kind = resultKind, .detail = 2};
}

Progress Progress::awaitingPrint(int chart) {
    return {.kind = awaitingKind, .detail = static_cast<std::uint16_t>(0x20 + chart - 2)};
}

Progress Progress::awaitingScan(int chart) {
    return {.kind = awaitingKind, .detail = static_cast<std::uint16_t>(0x23 + chart - 1)};
}

Procedures::Procedures(Responder& responder, Vorn& vorn) : responder_(responder), vorn_(vorn) {
    vorn.onCommand(abortCommand, "abort", [this](const Bytes&) {
        abort();
        return true;
    });
}

void Procedures::onJob(std::uint32_t command, const std::string& name, Precondition accepts, Work work) {
    vorn_.onCommand(command, name,
                    [this, name, accepts = std::move(accepts), work = std::move(work)](const Bytes& payload) {
                        const auto block = decodeJobBlock(payload);
                        if (!block || !accepts(*block)) {
                            return false;
                        }
                        start(name, std::bind_front(work, *block));
                        return true;
                    });
}

void Procedures::report(const Progress& progress) {
    Bytes event(20);
    put32(event, 0, progress.marker);
    put16(event, 8, progress.kind);
    put16(event, 10, progress.detail);
    put16(event, 12, progress.reason);
    vorn_.emit(adjustItem, event);
}

void Procedures::start(const std::string& name, std::function<Progress()> work) {
    ++underWay_;
    report(Progress::busy());
    responder_.answer("procedure " + name,
                      [this, abortsAtStart = aborts_, work = std::move(work)](Treatment treatment) {
                          if (aborts_ == abortsAtStart) {
                              --underWay_;
                              report(treatment == Treatment::normal ? work() : Progress::failed());
                          }
                      });
}

void Procedures::abort() {
    ++aborts_;
    for (; underWay_ > 0; --underWay_) {
        report(Progress::failed());
    }
}

}  // namespace vek::simulator
