#include "engine/gradationmessages.h"

#include "engine/vorn_r605andr617.h"
#include "engine/vorn_r617.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo::gradation {
namespace {

// The method-enabled item and its reply.
constexpr std::uint16_t methodEnabledSize = 4;
constexpr std::size_t tagOffset = 0;
constexpr std::size_t flagOffset = 4;
constexpr std::uint16_t readTag = 0xFFFF;

constexpr std::size_t calibrationTargetPathWords = 4;

constexpr std::int32_t numberOfCharts = 4;
constexpr CommandWord firstChartPrintCommand = 7;
constexpr CommandWord firstChartScanCommand = 11;
constexpr CommandWord quickAdjustmentCommand = 0x71;

CommandWord commandOfChart(CommandWord firstWord, std::int32_t chart) {
    if (chart < 1 || chart > numberOfCharts) {
        VEK_FATAL("Illegal chart nr %d", chart);
        return 0;
    }
    return low16(firstWord + chart - 1);
}

}  // namespace

VornRequest methodEnabledRead() {
    return coreRead(autoGradationAdjustmentMethodEnabledInquiryPath(), methodEnabledSize, ReadCode::setting);
}

bool decodeMethodEnabled(const VornPayload& reply) {
    VEK_TRACE("Received data size (in bytes): %d", reply.size);
    if (!holdsAtLeast(reply.size, reply.words, flagOffset + 1) || read16(reply.words, tagOffset) != readTag) {
        VEK_TRACE("FAILED");
        return false;
    }
    return read8(reply.words, flagOffset) == 1;
}

std::optional<VornRequest> calibrationTargetWrite(std::int32_t procedureType, std::int32_t target) {
    VornPath path = autoGradationAdjustmentCalibrationTargetPath(procedureType);
    if (path.size() != calibrationTargetPathWords) {
        return std::nullopt;
    }
    return coreWrite(std::move(path), low16(target));
}

std::optional<VornRequest> levelWrite(std::int32_t level) {
    if (level != 0 && level != 1) {
        VEK_FATAL("Undefined auto gradation adjustment level");
        return std::nullopt;
    }
    constexpr std::uint16_t engineValueOfLevel[] = {0, 2};
    return coreWrite(autoGradationAdjustmentLevelPath(), engineValueOfLevel[level]);
}

std::optional<VornRequest> initProcedureWrite(std::int32_t initProcedure) {
    if (initProcedure != 0 && initProcedure != 1) {
        VEK_FATAL("Undefined auto gradation adjustment init procedure");
        return std::nullopt;
    }
    return coreWrite(autoGradationAdjustmentInitProcedurePath(), low16(initProcedure));
}

CommandWord calibrationChartPrintCommand(std::int32_t chart) {
    return commandOfChart(firstChartPrintCommand, chart);
}

CommandWord calibrationChartScanCommand(std::int32_t chart) {
    return commandOfChart(firstChartScanCommand, chart);
}

VornRequest registrationJob(CommandWord command, std::int32_t tray, std::int32_t width, std::int32_t height,
                            std::int32_t orientation) {
    return userMessage(command, createTesselStruct(TesselType::gradationRegistration, /*processSpeed=*/0,
                                                   tray, width, height, orientation, /*sheetCount=*/1));
}

VornRequest calibrationJob(CommandWord command, std::int32_t processSpeed, std::int32_t tray,
                           std::int32_t width, std::int32_t height, std::int32_t orientation,
                           std::int32_t sheetCount) {
    return userMessage(command, createTesselStruct(TesselType::gradationCalibration, processSpeed, tray,
                                                   width, height, orientation, sheetCount));
}

VornRequest quickAdjustmentJob(std::int32_t processSpeed) {
    return userMessage(quickAdjustmentCommand,
                       createTesselStruct(TesselType::gradationCalibration, processSpeed));
}

}  // namespace vek::dvcprx::xtms_halvo::gradation
