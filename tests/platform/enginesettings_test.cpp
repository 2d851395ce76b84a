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

TEST_F(EngineSettings, AMissingFileIsReportedAndLeavesThemEmpty) {
    boost::filesystem::remove(platform::nativePath(engineSettingsFile));
    platform::loadEngineSettings();

    EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("engine.toml: the file cannot be opened")));
    EXPECT_THAT(platform::engineSettings()->jobIdentifier, testing::Each(0));
}

}  // namespace
}  // namespace vek::test
