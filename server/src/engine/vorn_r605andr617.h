#pragma once

/// The paths, command words and job block that the engine models R605 and R617 share.
///
/// Slots, sheets and positions count from 1. An invalid argument gives a fatal entry, and the builder still
/// returns a result.

#include <cstdint>
#include <optional>

#include "engine/vornrequest.h"

namespace vek::dvcprx::xtms_halvo {

bool isValidSlot(std::int32_t slot);

VornPath kselOnOffPath();
VornPath kselCalibrationSlotPath();
/// An invalid slot is itself the last word.
VornPath kselSlotInquiryPath(std::int32_t slot);

// The path ends before the word of an invalid argument.
VornPath autoGradationAdjustmentCalibrationTargetPath(std::int32_t procedureType);
VornPath autoGradationAdjustmentSlotInquiryPath(std::int32_t procedureType, std::int32_t slot);
VornPath autoGradationAdjustmentInitProcedurePath();
VornPath autoGradationAdjustmentLevelPath();

/// The command of a KSEL slot, given that of slot 1; nothing for an invalid slot.
std::optional<CommandWord> kselCommandOfSlot(CommandWord firstWord, std::int32_t slot);

// An invalid slot gives the command word 0.
CommandWord kselCalibrationPrintCommand();
CommandWord kselRegistrationPrintCommand(std::int32_t slot);
CommandWord kselCalibrationScanCommand();
CommandWord kselRegistrationScanCommand(std::int32_t slot);
CommandWord kselStartAutoCalibrationCommand();
CommandWord autoGradationAdjustmentRegistrationReferencePrintCommand();
CommandWord autoGradationAdjustmentRegistrationTargetPrintCommand(std::int32_t slot);
CommandWord autoGradationAdjustmentRegistrationReferenceScanCommand();
CommandWord autoGradationAdjustmentRegistrationTargetScanCommand(std::int32_t slot);
CommandWord fullAutoGradationAdjustmentRegistrationReferenceAnalysisCommand();
CommandWord fullAutoGradationAdjustmentRegistrationTargetAnalysisCommand(std::int32_t slot);

CommandWord semiAutomaticRegistrationMeasurementChartPrintCommand();
/// Sheet 1 to 10 and position 1 to 4; anything else gives 0xF302.
CommandWord semiAutomaticRegistrationMeasurementChartScanCommand(std::int32_t sheet, std::int32_t position);

std::uint16_t semiAutomaticRegistrationProcessSpeed();
bool sensorInfoEventSupported();

/// The engine's code of a sheet size in tenths of a millimetre, shorter side first. A size that it has no
/// code for is `customPaperSize`.
std::uint16_t mediaSizeToVornPaperSize(std::int32_t width, std::int32_t height);
inline constexpr std::uint16_t customPaperSize = 19;

enum class TesselType : std::int32_t {
    /// Takes the process speed 0, 1 or 2.
    gradationCalibration = 0,
    /// Takes no process speed.
    ksel = 1,
    /// Takes the process speed 0.
    gradationRegistration = 2,
    /// Takes no process speed.
    semiAutomaticRegistration = 3,
};

/// The job-parameter block of a chart job: 24 words.
using TesselStruct = PayloadWords;

TesselStruct createTesselStruct(TesselType type, std::optional<std::int32_t> processSpeed = {},
                                std::optional<std::int32_t> tray = {}, std::optional<std::int32_t> width = {},
                                std::optional<std::int32_t> height = {},
                                std::optional<std::int32_t> orientation = {},
                                std::optional<std::int32_t> sheetCount = {},
                                std::optional<std::int32_t> sheetNumber = {});

}  // namespace vek::dvcprx::xtms_halvo
