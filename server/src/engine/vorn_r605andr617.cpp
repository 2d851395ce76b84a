#include "engine/vorn_r605andr617.h"

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::int32_t slots = 3;
constexpr std::uint16_t firstSlotItem = 16;

constexpr std::int32_t registrationSheets = 10;
constexpr std::int32_t positionsOnASheet = 4;

/// Appends the word of the procedure type's group of data items, if it has one.
bool appendGradationGroup(VornPath& path, std::int32_t procedureType) {
    if (procedureType != 0 && procedureType != 1) {
        VEK_FATAL("Invalid procedure type %d.", procedureType);
        return false;
    }
    path.push_back(procedureType == 0 ? 16 : 1);
    return true;
}

std::optional<std::uint16_t> wordOfSlot(std::uint16_t firstWord, std::int32_t slot) {
    if (!isValidSlot(slot)) {
        return std::nullopt;
    }
    return low16(firstWord + slot - 1);
}

std::optional<std::uint16_t> wordOfSlotId(std::uint16_t firstWord, std::int32_t slot) {
    const auto word = wordOfSlot(firstWord, slot);
    if (!word) {
        VEK_FATAL("Invalid slot id %d", slot);
    }
    return word;
}

}  // namespace

bool isValidSlot(std::int32_t slot) {
    return slot >= 1 && slot <= slots;
}

std::optional<CommandWord> kselCommandOfSlot(CommandWord firstWord, std::int32_t slot) {
    const auto word = wordOfSlot(firstWord, slot);
    if (!word) {
        VEK_FATAL("Invalid slot index %d.", slot);
    }
    return word;
}

VornPath kselOnOffPath() {
    return {3, 45, 2};
}

VornPath kselCalibrationSlotPath() {
    return {3, 45, 3};
}

VornPath kselSlotInquiryPath(std::int32_t slot) {
    return {3, 45, wordOfSlotId(firstSlotItem, slot).value_or(low16(slot))};
}

VornPath autoGradationAdjustmentCalibrationTargetPath(std::int32_t procedureType) {
    VornPath path{3, 44};
    if (appendGradationGroup(path, procedureType)) {
        path.push_back(1);
    }
    return path;
}

VornPath autoGradationAdjustmentSlotInquiryPath(std::int32_t procedureType, std::int32_t slot) {
    VornPath path{3, 44};
    if (appendGradationGroup(path, procedureType)) {
        if (const auto item = wordOfSlotId(firstSlotItem, slot)) {
            path.push_back(*item);
        }
    }
    return path;
}

VornPath autoGradationAdjustmentInitProcedurePath() {
    return {3073, 55, 8};
}

VornPath autoGradationAdjustmentLevelPath() {
    return {1, 5, 1, 837};
}

CommandWord kselCalibrationPrintCommand() {
    return 0xF020;
}

CommandWord kselRegistrationPrintCommand(std::int32_t slot) {
    return kselCommandOfSlot(0xF021, slot).value_or(0);
}

CommandWord kselCalibrationScanCommand() {
    return 0xF025;
}

CommandWord kselRegistrationScanCommand(std::int32_t slot) {
    return kselCommandOfSlot(0xF026, slot).value_or(0);
}

CommandWord kselStartAutoCalibrationCommand() {
    return 0xF02A;
}

CommandWord autoGradationAdjustmentRegistrationReferencePrintCommand() {
    return 0xF001;
}

CommandWord autoGradationAdjustmentRegistrationTargetPrintCommand(std::int32_t slot) {
    return wordOfSlotId(0xF005, slot).value_or(0);
}

CommandWord autoGradationAdjustmentRegistrationReferenceScanCommand() {
    return 0xF008;
}

CommandWord autoGradationAdjustmentRegistrationTargetScanCommand(std::int32_t slot) {
    return wordOfSlotId(0xF00C, slot).value_or(0);
}

CommandWord fullAutoGradationAdjustmentRegistrationReferenceAnalysisCommand() {
    return 0xF00F;
}

CommandWord fullAutoGradationAdjustmentRegistrationTargetAnalysisCommand(std::int32_t slot) {
    return wordOfSlotId(0xF013, slot).value_or(0);
}

CommandWord semiAutomaticRegistrationMeasurementChartPrintCommand() {
    return 0xF040;
}

CommandWord semiAutomaticRegistrationMeasurementChartScanCommand(std::int32_t sheet, std::int32_t position) {
    const bool validSheet = sheet >= 1 && sheet <= registrationSheets;
    if (!validSheet) {
        VEK_FATAL("Invalid sheet nr %d", sheet);
    }
    const bool validPosition = position >= 1 && position <= positionsOnASheet;
    if (!validPosition) {
        VEK_FATAL("Invalid position nr %d", position);
    }
    if (!validSheet || !validPosition) {
        return 0xF302;
    }
    return low16(0xF044 + positionsOnASheet * (sheet - 1) + (position - 1));
}

std::uint16_t semiAutomaticRegistrationProcessSpeed() {
    return 30;
}

bool sensorInfoEventSupported() {
    return true;
}

}  // namespace vek::dvcprx::xtms_halvo
