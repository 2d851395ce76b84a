#include "engine/vorn_r617.h"

#include "engine/vorn.h"
#include "engine/vorn_r605andr617.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

struct Tray {
    std::int32_t ofClient;
    std::uint16_t ofEngine;
};

constexpr Tray trays[] = {{1, 1}, {2, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 11}, {21, 6}, {22, 7}, {23, 8}};

constexpr std::size_t sensorStatusSize = 4;

bool decodeSensorStatus(std::int32_t size, const PayloadWords& words, std::size_t dataAt, bool& operational) {
    if (!holdsExactly(size, words, dataAt + sensorStatusSize)) {
        return false;
    }
    operational = read16(words, dataAt) == 0;
    return true;
}

}  // namespace

CommandWord kselStartAutoRegistrationCommand(std::int32_t slot) {
    constexpr CommandWord ofFirstSlot = 0xF02B;
    return kselCommandOfSlot(ofFirstSlot, slot).value_or(ofFirstSlot);
}

VornPath autoGradationAdjustmentMethodEnabledInquiryPath() {
    return {1, 5, 1, 4367};
}

std::uint16_t vekTrayToVornTray(std::int32_t tray) {
    for (const Tray& known : trays) {
        if (known.ofClient == tray) {
            return known.ofEngine;
        }
    }
    VEK_FATAL("Tray not supported");
    return 1;
}

std::uint16_t sensorOperationalDataItem() {
    return YS_SUID_RCSTATUS;
}

bool sensorOperationalEventSupported() {
    return true;
}

bool decodeSensorOperationalEvent(std::int32_t size, const PayloadWords& words, bool& operational) {
    return decodeSensorStatus(size, words, 0, operational);
}

bool decodeSensorOperationalInquiry(std::int32_t size, const PayloadWords& words, bool& operational) {
    return decodeSensorStatus(size, words, inquiryReplyHeadSize, operational);
}

}  // namespace vek::dvcprx::xtms_halvo
