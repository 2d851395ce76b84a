#include <cstdlib>

#include "tests/support/controllertest.h"
#include "vek/platform/enginesettings.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::test {
namespace {

using dvcprx::vorn::FWVersioning;
using Names = std::list<std::string>;

class Versioning : public ControllerTest {
protected:
    Versioning() { FWVersioning::buildVQDVersionTable({}, "R617"); }

    static void engineReports(const std::string& lines, const Names& extraModules = {}) {
        FWVersioning::parseZARPInfoTable("TGMNAME R617\n" + lines, extraModules);
    }

    static std::string installed(const std::string& module) {
        return toText(FWVersioning::getZARPModuleVersions(module));
    }

    /// A letter for each file of the module: 'D' if different, else 's'; and '?' if of an unknown version.
    static std::string verdicts(const std::string& module, const std::string& versions, const Names& files) {
        engineReports("VERSION " + module + " = " + versions);
        FWVersioning::assignFilesToZARPModules(files);
        FWVersioning::checkVersions();
        std::string letters;
        for (const auto& file : FWVersioning::getZARPModuleFiles(module)) {
            letters += std::string(file.different ? "D" : "s") + (file.knownVersion ? "" : "?");
        }
        return letters;
    }
};

TEST_F(Versioning, ReadsTheFieldsOfAFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"ABC-JPjaV103-9F3C-MAIN.bin", "ABC JP ja V103 9F3C MAIN"},
        {"ABC-XXxxV102-MAIN.bin", "ABC XX xx V102  MAIN"},
        {"ABC-XXxxV102-MAIN-EXTRA.bin", "ABC XX xx V102 MAIN EXTRA"},
        {"ABC-YYxxV102-MAIN", "ABC XX xx V102  MAIN"},
        {"ABC-ZZxxV102-MAIN", "ABC XX xx V102  MAIN"},
        {"ABC-YYjaV102-MAIN", "ABC YY ja V102  MAIN"},
    };
    for (const auto& [name, fields] : cases) {
        const auto info = FWVersioning::getFWFileInfo(name);
        EXPECT_EQ(info.productName + ' ' + info.region + ' ' + info.language + ' ' + info.version + ' ' +
                      info.checksum + ' ' + info.moduleName,
                  fields);
        EXPECT_TRUE(info.isFileValid) << name;
    }
    for (const char* name : {R"(D:\fw\ABC-XXxxV102-MAIN.bin)", "ABC-XXxxV10-MAIN.bin", "readme.txt", ""}) {
        EXPECT_FALSE(FWVersioning::getFWFileInfo(name).isFileValid) << name;
    }
}

TEST_F(Versioning, DerivesTheEngineModuleNameByTheTargetsAbbreviations) {
    const std::array<std::string, 4> cases[] = {
        {"R617", "R617", "LANG", "LANGUAGE"},  {"R617", "COMMON", "SYSLIB", "SYSTEM"},
        {"R617", "STK", "MAIN", "STK-APP"},    {"R617", "R605", "COOLER", "COOLER"},
        {"R617", "R605", "LANG", "R605-LANG"}, {"R617", "R617", "NEW", "R617-NEW"},
        {"", "R617", "LANG", "LANG"},          {"", "COMMON", "SYSLIB", "SYSLIB"},
        {"", "R617", "SUB3", "R617-SUB3"},     {"R999", "STK", "MAIN", "STK-MAIN"},
    };
    for (const auto& [target, product, code, module] : cases) {
        FWVersioning::setVQDTGMNAME(target);
        EXPECT_EQ(FWVersioning::getFWFileInfo(product + "-XXxxV100-" + code + ".bin").zarpName, module);
    }
}

TEST_F(Versioning, ReadsVersionTokensWithEitherLineEnd) {
    const std::pair<const char*, const char*> cases[] = {
        {"VERSION MOD = XXxxV102;JPjaV103;;V104", "XXxxV102 JPjaV103 XXxxV104 "},
        {"> VERSION MOD=JPja01;JPjaV1029", "JPja01 JPjaV102 "},
        {"VERSION MOD = V104\r\n", "XXxxV104 "},
        {"VERSION MOD = JPja01;\r\n", "JPja01 "},
        {"VERSION MOD =\r\n", ""},
        {"VERSION MOD = V1\nVERSION MOD = V2", "XXxxV1 "},
    };
    for (const auto& [lines, versions] : cases) {
        engineReports(lines);
        EXPECT_EQ(FWVersioning::getZARPModules().front(), "MOD") << lines;
        EXPECT_EQ(installed("MOD"), versions) << lines;
    }
}

TEST_F(Versioning, TheTableDropsSkippedModulesAndGainsExpectedAndExtraOnes) {
    engineReports("VERSION KEYS = V1\nVERSION FUSER = V1\nVERSION KEYS = V2\nVERSION SENSORS = V1",
                  {"GONE", "FUSER"});

    const auto& expected = platform::engineSettings()->firmware.findModel("R617")->expectedModules;
    Names modules(expected.begin(), expected.end());
    modules.remove("FUSER");
    modules.insert(modules.begin(), {"FUSER", "SENSORS"});
    modules.emplace_back("GONE");
    EXPECT_EQ(FWVersioning::getZARPModules(), modules);
}

TEST_F(Versioning, SimulatedHardwareHasOneModuleLess) {
    for (const std::string value : {"1", "1 ", "true"}) {
        setenv("HALVOHWENGINESIMULATE", value.c_str(), /*replace=*/1);
        engineReports("VERSION SENSORS = V1");
        EXPECT_EQ(installed("SENSORS").empty(), value == "1") << value;
    }
    unsetenv("HALVOHWENGINESIMULATE");
}

TEST_F(Versioning, AnotherTargetIsFatalAndOneWithoutTablesHasNoVersions) {
    engineReports("VERSION FUSER = V1\nx TGMNAME R999 y\r\n", {"GONE"});

    EXPECT_EQ(FWVersioning::getZARPTGMNAME(), "R999");
    EXPECT_THAT(FWVersioning::getZARPModules(), ElementsAre("GONE"));
    EXPECT_THAT(
        takeFatals(),
        ElementsAre("Invalid engine firmware present on controller ZARP_TGMNAME=R999 VQD_TGMNAME=R617"));
}

TEST_F(Versioning, AFileOfNoModuleIsUnknownUntilTheNextParse) {
    engineReports("");
    FWVersioning::assignFilesToZARPModules({"FIN-XXxxV100-MAIN.bin", "readme.txt", "R617-XXxxV100-BELT.bin"});
    EXPECT_THAT(FWVersioning::getUnknownFiles(), ElementsAre("FIN-XXxxV100-MAIN.bin"));

    engineReports("");
    EXPECT_THAT(FWVersioning::getUnknownFiles(), IsEmpty());
    EXPECT_THAT(FWVersioning::getZARPModuleFiles("BELT"), IsEmpty());
}

TEST_F(Versioning, TheBundleTableGroupsVersionsByModule) {
    FWVersioning::buildVQDVersionTable({"R605-JPjaV101-LANG.bin", "R605-XXxxV100-FUSER.ift.bin", "readme.txt",
                                        "STK-XXxxV300-MAIN.bin", "R605-USenV102-LANG.bin"},
                                       "R605");

    EXPECT_THAT(FWVersioning::getVQDModules(), ElementsAre("LANGUAGE", "STK-APP"));
    EXPECT_EQ(toText(FWVersioning::getVQDModuleVersions("LANGUAGE")), "JPjaV101 USenV102 ");
}

TEST_F(Versioning, AnOrdinaryModuleIsCheckedFileByFile) {
    const Names files = {"R617-JPjaV102-LANG.bin", "R617-USenV102-LANG.bin"};
    FWVersioning::buildVQDVersionTable({files.front(), "R617-USenV101-LANG.bin"}, "R617");

    EXPECT_EQ(verdicts("LANGUAGE", "JPjaV102;USenV101", files), "sD?");
    EXPECT_EQ(verdicts("LANGUAGE", "JPjaV102;JPjaV101;USenV102", files), "Ds?");
    EXPECT_EQ(verdicts("LANGUAGE", "DEdeV100", files), "ss?");
    EXPECT_EQ(verdicts("LANGUAGE", "", files), "DD?");
}

TEST_F(Versioning, TheSystemAndStackerModulesFollowTheirMainFiles) {
    const std::string library = "COMMON-XXxxV900-SYSLIB.bin";
    const Names system = {library, "R617-XXxxV102-SYSMAIN.bin"};
    const Names stacker = {"STK-XXxxV300-MAIN.bin"};
    FWVersioning::buildVQDVersionTable({system.back(), stacker.back()}, "R617");

    EXPECT_EQ(verdicts("SYSTEM", "V102;JPjaV101", system), "ss");
    EXPECT_EQ(verdicts("SYSTEM", "V102;V101", system), "DD");
    EXPECT_EQ(verdicts("SYSTEM", "JPjaV102", system), "DD");
    EXPECT_EQ(verdicts("SYSTEM", "V102", {library, "R617-XXxxV103-SYSMAIN.bin"}), "D?D?");
    EXPECT_EQ(verdicts("SYSTEM", "V101", {library}), "s");
    EXPECT_EQ(verdicts("STK-APP", "JPjaV300", stacker), "D");
    EXPECT_EQ(verdicts("STK-APP", "V301", {"STK-XXxxV301-MAIN.bin"}), "s?");

    FWVersioning::buildVQDVersionTable(system, "");
    FWVersioning::setVQDTGMNAME("R617");
    EXPECT_EQ(verdicts("SYSTEM", "V101", system), "DD");
}

}  // namespace
}  // namespace vek::test
