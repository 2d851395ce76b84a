#include <boost/filesystem/operations.hpp>

#include "tests/support/controllertest.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/paths.h"

namespace vek::test {
namespace {

using EngineSettings = ControllerTest;
using platform::engineSettingsFile;

TEST_F(EngineSettings, ReadsTheJobIdentifier) {
    const auto identifier = platform::engineSettings()->jobIdentifier;
    EXPECT_EQ(std::string(identifier.begin(), identifier.end()), "XTMS-SAMPLE-JOB!");
}

TEST_F(EngineSettings, AMalformedFileIsReportedWithItsKeyOrLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "engine.toml: key 'job.identifier'"},
        {"[job]\nidentifier = 7", "engine.toml: key 'job.identifier'"},
        {"[job]\nidentifier = '0011'", "engine.toml: key 'job.identifier'"},
        {"[job]\nidentifier = '00112233445566778899aabbccddeefg'", "engine.toml: key 'job.identifier'"},
        {"[job]\n\nidentifier = ", "engine.toml: line 3"},
    };
    for (const auto& [text, report] : cases) {
        writeFile(engineSettingsFile, text);
        platform::loadEngineSettings();
        EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr(report))) << text;
    }
}

TEST_F(EngineSettings, AMalformedFirmwareTableIsReportedWithItsKeyAndNothingOfItIsUsed) {
    const std::string sample = readFile(engineSettingsFile);
    const std::string fuserRow = R"(["R617", "FUSER", "FUSER"])";
    const std::string fuserKey = "firmware.engineModels[1].moduleAbbreviations[6]";
    const std::array<std::string, 3> cases[] = {
        {"stackerOsModule =", "stackerOs =", "firmware.stackerOsModule"},
        {R"("STK-")", "''", "firmware.stackerModulePrefix"},
        {R"(["SUB1", "SUB2", "SUB3"])", "'SUB1'", "firmware.numberedSubModuleCodes"},
        {R"("KEYS")", "7", "firmware.engineModels[0].skippedModules[1]"},
        {R"(name = "R623")", "name = 'R605'", "firmware.engineModels[2].name"},
        {fuserRow, "['R617', 'FUSER']", fuserKey},
        {fuserRow, "{}", fuserKey},
        {fuserRow, "['R617', 'LANG', 'FUSER']", fuserKey},
    };
    for (const auto& [good, bad, key] : cases) {
        writeFile(engineSettingsFile, std::string(sample).replace(sample.find(good), good.size(), bad));
        platform::loadEngineSettings();
        EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("key '" + key + "' must be"))) << bad;
        EXPECT_THAT(platform::engineSettings()->firmware.engineModels, IsEmpty());
    }
}

TEST_F(EngineSettings, AnEndlesslyNestedKeyIsRefused) {
    std::string key = "a";
    for (int depth = 0; depth < 200'000; ++depth) {
        key += ".a";
    }
    EXPECT_THROW(platform::parseEngineSettings(key + " = 1"), platform::SettingsError);
}

TEST_F(EngineSettings, AMissingFileIsReportedAndLeavesThemEmpty) {
    boost::filesystem::remove(platform::nativePath(engineSettingsFile));
    platform::loadEngineSettings();

    EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("engine.toml: the file cannot be opened")));
    EXPECT_THAT(platform::engineSettings()->jobIdentifier, testing::Each(0));
}

}  // namespace
}  // namespace vek::test
