#include "engine/vorn_r605andr617.h"
#include "engine/vorn_r617.h"
#include "simulator/vorn.h"
#include "tests/support/controllertest.h"
#include "vek/platform/enginesettings.h"

namespace vek::test {
namespace {

using Builders = ControllerTest;
using std::nullopt;

std::string hexOf(const VornRequest& request) {
    return simulator::toHex({static_cast<std::uint32_t>(request.messageClass), request.code,
                             simulator::fromWords(request.words, request.size)});
}

/// The fields that differ from one block to the next.
std::string parametersOf(const TesselStruct& block) {
    EXPECT_EQ(block.size(), 24U);
    return simulator::toHex(simulator::fromWords(block, 28));
}

TEST_F(Builders, CoreMessagesHaveTheEnginesLayout) {
    EXPECT_EQ(hexOf(coreRead(kselSlotInquiryPath(1), 24)),
              "100 2F0: FD FF 06 00 03 00 2D 00 10 00 00 00 00 00 00 00 FF FF 18 00");
    EXPECT_EQ(hexOf(coreRead(autoGradationAdjustmentMethodEnabledInquiryPath(), 4, ReadCode::setting)),
              "100 2F1: FD FF 08 00 01 00 05 00 01 00 0F 11 00 00 00 00 FF FF 04 00");
    EXPECT_EQ(hexOf(coreWrite(kselOnOffPath(), 1)),
              "100 3F0: FD FF 06 00 03 00 2D 00 02 00 00 00 00 00 00 00 FE FF 02 00 00 00 00 00 01 00");
    EXPECT_EQ(hexOf(coreWrite({1, 2, 3, 4, 5, 6}, 0x1234)),
              "100 3F0: FD FF 0C 00 01 00 02 00 03 00 04 00 05 00 06 00 FE FF 02 00 00 00 00 00 34 12");
    EXPECT_THROW(coreRead({1, 2, 3, 4, 5, 6, 7}, 4), std::length_error);
}

TEST_F(Builders, PathsNameTheDataItems) {
    EXPECT_THAT(kselCalibrationSlotPath(), ElementsAre(3, 45, 3));
    EXPECT_THAT(kselSlotInquiryPath(3), ElementsAre(3, 45, 18));
    EXPECT_THAT(autoGradationAdjustmentCalibrationTargetPath(0), ElementsAre(3, 44, 16, 1));
    EXPECT_THAT(autoGradationAdjustmentCalibrationTargetPath(1), ElementsAre(3, 44, 1, 1));
    EXPECT_THAT(autoGradationAdjustmentSlotInquiryPath(0, 3), ElementsAre(3, 44, 16, 18));
    EXPECT_THAT(autoGradationAdjustmentSlotInquiryPath(1, 2), ElementsAre(3, 44, 1, 17));
    EXPECT_THAT(autoGradationAdjustmentInitProcedurePath(), ElementsAre(3073, 55, 8));
    EXPECT_THAT(autoGradationAdjustmentLevelPath(), ElementsAre(1, 5, 1, 837));
}

TEST_F(Builders, AnInvalidPathArgumentIsReportedAndStillGivesAPath) {
    EXPECT_THAT(kselSlotInquiryPath(4), ElementsAre(3, 45, 4));
    EXPECT_THAT(autoGradationAdjustmentCalibrationTargetPath(2), ElementsAre(3, 44));
    EXPECT_THAT(autoGradationAdjustmentSlotInquiryPath(-1, 9), ElementsAre(3, 44));
    EXPECT_THAT(autoGradationAdjustmentSlotInquiryPath(1, 0), ElementsAre(3, 44, 1));

    EXPECT_THAT(takeFatals(), ElementsAre("Invalid slot id 4", "Invalid procedure type 2.",
                                          "Invalid procedure type -1.", "Invalid slot id 0"));
}

TEST_F(Builders, CommandWordsWithoutArguments) {
    EXPECT_EQ(kselCalibrationPrintCommand(), 0xF020);
    EXPECT_EQ(kselCalibrationScanCommand(), 0xF025);
    EXPECT_EQ(kselStartAutoCalibrationCommand(), 0xF02A);
    EXPECT_EQ(autoGradationAdjustmentRegistrationReferencePrintCommand(), 0xF001);
    EXPECT_EQ(autoGradationAdjustmentRegistrationReferenceScanCommand(), 0xF008);
    EXPECT_EQ(fullAutoGradationAdjustmentRegistrationReferenceAnalysisCommand(), 0xF00F);
}

TEST_F(Builders, CommandWordsOfASlot) {
    const struct {
        CommandWord (*command)(std::int32_t);
        CommandWord slot1, slot3, slot4;
        const char* fatal;
    } cases[] = {
        {kselRegistrationPrintCommand, 0xF021, 0xF023, 0, "Invalid slot index 4."},
        {kselRegistrationScanCommand, 0xF026, 0xF028, 0, "Invalid slot index 4."},
        {kselStartAutoRegistrationCommand, 0xF02B, 0xF02D, 0xF02B, "Invalid slot index 4."},
        {autoGradationAdjustmentRegistrationTargetPrintCommand, 0xF005, 0xF007, 0, "Invalid slot id 4"},
        {autoGradationAdjustmentRegistrationTargetScanCommand, 0xF00C, 0xF00E, 0, "Invalid slot id 4"},
        {fullAutoGradationAdjustmentRegistrationTargetAnalysisCommand, 0xF013, 0xF015, 0,
         "Invalid slot id 4"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.slot1);
        EXPECT_EQ(test.command(1), test.slot1);
        EXPECT_EQ(test.command(3), test.slot3);
        EXPECT_EQ(test.command(4), test.slot4);
        EXPECT_THAT(takeFatals(), ElementsAre(test.fatal));
    }
}

TEST_F(Builders, CommandWordsOfARegistrationScan) {
    const auto command = semiAutomaticRegistrationMeasurementChartScanCommand;
    EXPECT_EQ(command(1, 1), 0xF044);
    EXPECT_EQ(command(3, 2), 0xF04D);
    EXPECT_EQ(command(10, 4), 0xF06B);
    EXPECT_THAT(takeFatals(), IsEmpty());

    EXPECT_EQ(command(0, 0), 0xF302);
    EXPECT_EQ(command(11, 2), 0xF302);
    EXPECT_EQ(command(2, 5), 0xF302);
    EXPECT_THAT(takeFatals(), ElementsAre("Invalid sheet nr 0", "Invalid position nr 0",
                                          "Invalid sheet nr 11", "Invalid position nr 5"));
}

TEST_F(Builders, TraysAndSheetSizesBecomeTheEnginesNumbers) {
    std::vector<int> trays;
    for (const int tray : {1, 2, 11, 12, 13, 14, 21, 22, 23, 3}) {
        trays.push_back(vekTrayToVornTray(tray));
    }
    EXPECT_THAT(trays, ElementsAre(1, 2, 3, 4, 5, 11, 6, 7, 8, 1));
    EXPECT_THAT(takeFatals(), ElementsAre("Tray not supported"));

    EXPECT_EQ(mediaSizeToVornPaperSize(2970, 4200), 1);
    EXPECT_EQ(mediaSizeToVornPaperSize(2159, 2794), 13);
    EXPECT_EQ(mediaSizeToVornPaperSize(1900, 2680), 201);
    EXPECT_EQ(mediaSizeToVornPaperSize(4200, 2970), 19);
    EXPECT_EQ(mediaSizeToVornPaperSize(2970, 4201), 19);
}

TEST_F(Builders, AJobBlockCarriesTheIdentifierOfTheSettingsFile) {
    std::string settings = readFile(platform::engineSettingsFile);
    const std::string key = "identifier = \"";
    settings.replace(settings.find(key) + key.size(), 32, "00112233445566778899aabbccddeeff");
    writeFile(platform::engineSettingsFile, settings);
    platform::loadEngineSettings();

    simulator::Bytes expected = simulator::fromHex(
        "01 00 01 00 01 00 02 00 00 00 00 00 01 00 00 00 14 00 02 00 00 00 00 00 00 00 02 00 "
        "00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 43 61 6C 69 62 72 61 74 69 6F 6E 00");
    expected.resize(96);
    EXPECT_EQ(hexOf(userMessage(0xF020, createTesselStruct(TesselType::ksel, nullopt, 1, 2100, 2970, 1, 1))),
              "1B0 F020: " + simulator::toHex(expected));
}

TEST_F(Builders, AJobBlockDescribesTheSheet) {
    using enum TesselType;
    // A custom size is given the way the sheet lies.
    EXPECT_EQ(parametersOf(createTesselStruct(gradationCalibration, 1, 14, 2000, 1400, 0, 0x10003)),
              "01 00 03 00 0B 00 13 00 01 00 00 00 01 00 00 00 02 00 02 00 78 05 D0 07 00 00 01 00");
    EXPECT_EQ(parametersOf(createTesselStruct(gradationRegistration, 0, 21, 2000, 1400, 1, 1)),
              "01 00 01 00 06 00 13 00 00 00 00 00 01 00 00 00 01 00 02 00 D0 07 78 05 00 00 03 00");
    // Half a size is none.
    EXPECT_EQ(parametersOf(createTesselStruct(semiAutomaticRegistration, nullopt, 2, 2000, nullopt, 0, 5, 4)),
              "04 00 05 00 02 00 00 00 01 00 00 00 01 00 00 00 1E 00 00 00 00 00 00 00 00 00 01 00");
    EXPECT_EQ(parametersOf(createTesselStruct(gradationCalibration, 2)),
              "01 00 01 00 01 00 00 00 00 00 00 00 01 00 00 00 05 00 00 00 00 00 00 00 00 00 01 00");
}

TEST_F(Builders, AProcessSpeedThatDoesNotFitTheJobIsReported) {
    using enum TesselType;
    const struct {
        TesselType type;
        std::optional<std::int32_t> speed;
        const char* fatal;
        int engineSpeed, jobKind;
    } cases[] = {
        {gradationCalibration, nullopt, "No process speed defined.", 1, 1},
        {gradationCalibration, 3, "Invalid process speed", 0, 1},
        {gradationCalibration, -1, "Invalid process speed", 0, 1},
        {ksel, 0, "Process speed is not supported for KSEL.", 20, 2},
        {gradationRegistration, nullopt, "No process speed defined.", 1, 3},
        {gradationRegistration, 1, "Invalid process speed", 0, 3},
        {semiAutomaticRegistration, 0, "Process speed is not supported for Semi Automatic Registration.", 30,
         1},
        {TesselType{4}, 0, "Invalid tessel type", 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fatal);
        const auto block = simulator::fromWords(createTesselStruct(test.type, test.speed), 96);
        EXPECT_THAT(takeFatals(), ElementsAre(test.fatal));
        EXPECT_EQ(simulator::get16(block, 16), test.engineSpeed);
        EXPECT_EQ(simulator::get16(block, 26), test.jobKind);
    }
}

}  // namespace
}  // namespace vek::test
