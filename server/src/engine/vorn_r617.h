#pragma once

/// The builders and decoders that only the engine model R617 has. They keep to the rules of
/// "vorn_r605andr617.h" and "vorn.h".

#include <cstdint>

#include "engine/vornrequest.h"

namespace vek::dvcprx::xtms_halvo {

/// An invalid slot gives the command of slot 1.
CommandWord kselStartAutoRegistrationCommand(std::int32_t slot);

/// To be read with `ReadCode::setting`.
VornPath autoGradationAdjustmentMethodEnabledInquiryPath();

/// The engine's number of a client's tray. A tray that the engine does not have gives 1.
std::uint16_t vekTrayToVornTray(std::int32_t tray);

std::uint16_t sensorOperationalDataItem();
bool sensorOperationalEventSupported();
bool decodeSensorOperationalEvent(std::int32_t size, const PayloadWords& words, bool& operational);
bool decodeSensorOperationalInquiry(std::int32_t size, const PayloadWords& words, bool& operational);

}  // namespace vek::dvcprx::xtms_halvo
