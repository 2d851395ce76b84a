#pragma once

/// The messages of auto gradation adjustment. An invalid argument gives a fatal entry.

#include <cstdint>
#include <optional>

#include "engine/vornrequest.h"

namespace vek::dvcprx::xtms_halvo::gradation {

VornRequest methodEnabledRead();
/// False also for a reply that is too short or lacks the tag of a read.
bool decodeMethodEnabled(const VornPayload& reply);

inline constexpr std::int32_t defaultTarget = 0;

// An invalid argument leaves nothing that could be written.
std::optional<VornRequest> calibrationTargetWrite(std::int32_t procedureType, std::int32_t target);
std::optional<VornRequest> levelWrite(std::int32_t level);
std::optional<VornRequest> initProcedureWrite(std::int32_t initProcedure);

inline constexpr CommandWord fullCalibrationCommand = 0x70;

// A chart other than 1 to 4 gives the command word 0.
CommandWord calibrationChartPrintCommand(std::int32_t chart);
CommandWord calibrationChartScanCommand(std::int32_t chart);

VornRequest registrationJob(CommandWord command, std::int32_t tray, std::int32_t width, std::int32_t height,
                            std::int32_t orientation);
VornRequest calibrationJob(CommandWord command, std::int32_t processSpeed, std::int32_t tray,
                           std::int32_t width, std::int32_t height, std::int32_t orientation,
                           std::int32_t sheetCount);
VornRequest quickAdjustmentJob(std::int32_t processSpeed);

}  // namespace vek::dvcprx::xtms_halvo::gradation
