#include <string_view>

#include "engine/vorn_r605andr617.h"
#include "engine/vorn_r617.h"
#include "vek/platform/enginesettings.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

struct PaperSize {
    std::int32_t width;
    std::int32_t height;
    std::uint16_t code;
};

constexpr PaperSize paperSizes[] = {
    {2970, 4200, 1},   {2570, 3640, 6},   {2100, 2970, 2},   {2100, 3300, 63},  {1820, 2570, 7},
    {1485, 2100, 3},   {2794, 4318, 11},  {2159, 3556, 12},  {2159, 2794, 13},  {2159, 3175, 62},
    {2159, 3302, 61},  {2159, 3429, 214}, {1397, 2159, 60},  {3200, 4500, 74},  {3048, 4572, 102},
    {1841, 2667, 10},  {1100, 2200, 24},  {2400, 3320, 27},  {2000, 2960, 55},  {2200, 3200, 203},
    {2200, 3400, 205}, {2200, 2800, 206}, {2160, 3550, 204}, {2160, 3410, 210}, {2032, 2667, 208},
    {2032, 3302, 209}, {2060, 3370, 202}, {3302, 4826, 111}, {2700, 3900, 211}, {1000, 1480, 14},
    {1480, 2000, 15},  {1047, 2413, 22},  {984, 1905, 23},   {1620, 2290, 21},  {1760, 2500, 25},
    {1200, 2350, 193}, {1950, 2700, 212}, {1900, 2680, 201},
};

// The layout of the block. What is not named here is zero.
constexpr std::size_t sheetNumberAt = 0;
constexpr std::size_t sheetCountAt = 2;
constexpr std::size_t trayAt = 4;
constexpr std::size_t paperSizeAt = 6;
constexpr std::size_t rotatedAt = 8;
constexpr std::size_t constantOneAt = 12;
constexpr std::size_t processSpeedAt = 16;
constexpr std::size_t trayModeAt = 18;
constexpr std::size_t customWidthAt = 20;
constexpr std::size_t customHeightAt = 22;
constexpr std::size_t jobKindAt = 26;
constexpr std::size_t identifierAt = 28;
constexpr std::size_t jobNameAt = 44;
constexpr std::size_t blockSize = 96;

constexpr std::uint16_t defaultEngineTray = 1;
constexpr std::uint16_t givenTrayMode = 2;
constexpr std::int32_t rotatedOrientation = 0;
constexpr std::uint16_t kselProcessSpeed = 20;
constexpr std::string_view jobName = "Calibration";

/// What the type of a block decides.
struct Process {
    std::uint16_t speed;
    std::uint16_t jobKind;
};

/// `engineSpeeds` holds the engine's speed for each of the client's that the job may run at.
std::uint16_t engineSpeedOf(std::optional<std::int32_t> processSpeed,
                            const std::vector<std::uint16_t>& engineSpeeds) {
    if (!processSpeed) {
        VEK_FATAL("No process speed defined.");
    }
    const std::int32_t speed = processSpeed.value_or(0);
    if (speed < 0 || speed >= std::ssize(engineSpeeds)) {
        VEK_FATAL("Invalid process speed");
        return 0;
    }
    return engineSpeeds[speed];
}

Process processOf(TesselType type, std::optional<std::int32_t> processSpeed) {
    switch (type) {
        case TesselType::gradationCalibration:
            return {.speed = engineSpeedOf(processSpeed, {1, 2, 5}), .jobKind = 1};
        case TesselType::ksel:
            if (processSpeed) {
                VEK_FATAL("Process speed is not supported for KSEL.");
            }
            return {.speed = kselProcessSpeed, .jobKind = 2};
        case TesselType::gradationRegistration:
            return {.speed = engineSpeedOf(processSpeed, {1}), .jobKind = 3};
        case TesselType::semiAutomaticRegistration:
            if (processSpeed) {
                VEK_FATAL("Process speed is not supported for Semi Automatic Registration.");
            }
            return {.speed = semiAutomaticRegistrationProcessSpeed(), .jobKind = 1};
    }
    VEK_FATAL("Invalid tessel type");
    return {};
}

void writeSheetSize(TesselStruct& block, std::int32_t width, std::int32_t height, bool rotated) {
    const std::uint16_t paperSize = mediaSizeToVornPaperSize(width, height);
    write16(block, paperSizeAt, paperSize);
    if (paperSize == customPaperSize) {
        write16(block, customWidthAt, low16(rotated ? height : width));
        write16(block, customHeightAt, low16(rotated ? width : height));
    }
}

template <class Bytes>
void writeBytes(TesselStruct& block, std::size_t offset, const Bytes& bytes) {
    for (const auto byte : bytes) {
        write8(block, offset++, static_cast<std::uint8_t>(byte));
    }
}

}  // namespace

std::uint16_t mediaSizeToVornPaperSize(std::int32_t width, std::int32_t height) {
    for (const PaperSize& size : paperSizes) {
        if (size.width == width && size.height == height) {
            return size.code;
        }
    }
    return customPaperSize;
}

TesselStruct createTesselStruct(TesselType type, std::optional<std::int32_t> processSpeed,
                                std::optional<std::int32_t> tray, std::optional<std::int32_t> width,
                                std::optional<std::int32_t> height, std::optional<std::int32_t> orientation,
                                std::optional<std::int32_t> sheetCount,
                                std::optional<std::int32_t> sheetNumber) {
    TesselStruct block = zeroedPayload(blockSize);
    write16(block, sheetNumberAt, low16(sheetNumber.value_or(1)));
    write16(block, sheetCountAt, low16(sheetCount.value_or(1)));

    const Process process = processOf(type, processSpeed);
    write16(block, processSpeedAt, process.speed);
    write16(block, jobKindAt, process.jobKind);

    write16(block, trayAt, tray ? vekTrayToVornTray(*tray) : defaultEngineTray);
    if (tray && type != TesselType::semiAutomaticRegistration) {
        write16(block, trayModeAt, givenTrayMode);
    }

    const bool rotated = orientation == rotatedOrientation;
    write16(block, rotatedAt, rotated ? 1 : 0);
    if (width && height) {
        writeSheetSize(block, *width, *height, rotated);
    }

    write32(block, constantOneAt, 1);
    writeBytes(block, identifierAt, platform::engineSettings()->jobIdentifier);
    writeBytes(block, jobNameAt, jobName);
    return block;
}

}  // namespace vek::dvcprx::xtms_halvo
