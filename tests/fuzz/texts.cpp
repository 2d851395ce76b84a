/*
 * Feeds text to the parsers of engine information, firmware names, console output and settings
 * files, and compares the results with the text they came from. The parsers need not accept
 * anything, but what they do report has to be found in the input or have the promised form. The
 * firmware and settings kinds meet in checkVersionRules: one varies the texts under fixed
 * settings, the other varies the settings under fixed texts. The tables of FWVersioning are
 * static, so they are built anew before each check.
 */
#include <algorithm>

#include "service/engineinfo.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/kinds.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/services.h"
#include "vorn/bootrom/code/src/bootrom.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::test::fuzz {
namespace {

using namespace dvcprx::vorn;

// An empty part is found in any text and passes. A part with a line break fails even if the text
// contains it, since it would span two lines.
bool isPartOfALine(const std::string& part, const std::string& text) {
    return part.find('\n') == std::string::npos && text.find(part) != std::string::npos;
}

// Serves as a filter and as a check at once: an invalid name is merely left out, while a valid one
// must have all its fields. In "R617-XXxxV102-SYSMAIN.bin" the parts of fixed length are XX, xx
// and V102.
bool isValidFileName(const std::string& name) {
    const FWFileInfo info = FWVersioning::getFWFileInfo(name);
    require(!info.isFileValid || (name.starts_with(info.productName + '-') && info.region.size() == 2 &&
                                  info.language.size() == 2 && info.version.size() == 4 &&
                                  !info.moduleName.empty() && !info.zarpName.empty()),
            "a valid file name gives all of its fields");
    return info.isFileValid;
}

/// Builds both version tables, and checks the files of the bundle against the engine.
void checkVersionRules(const std::string& information, const std::list<std::string>& files,
                       const std::string& targetName) {
    FWVersioning::buildVQDVersionTable(files, targetName);
    FWVersioning::parseZARPInfoTable(information, {});
    // Files can be matched to modules only when both tables are there, and the versions are
    // checked only after that.
    FWVersioning::assignFilesToZARPModules(files);
    FWVersioning::checkVersions();

    // Begins with the files that belong to no module; the loop adds those attached to one.
    // Together they must account for each valid file.
    std::list<std::string> placed = FWVersioning::getUnknownFiles();
    std::list<std::string> modules = FWVersioning::getZARPModules();
    // unique drops only neighbours that are equal, hence the sort. A module left in twice would
    // have its files counted twice and break the last requirement.
    modules.sort();
    modules.unique();
    for (const auto& module : modules) {
        for (const auto& version : FWVersioning::getZARPModuleVersions(module)) {
            require(version.region.size() == 2 && version.language.size() == 2 && !version.version.empty() &&
                        version.version.size() <= 4,
                    "an installed version has a place, and one to four characters");
        }
        for (const auto& file : FWVersioning::getZARPModuleFiles(module)) {
            require(file.info.zarpName == module, "a file is attached to its own module");
            placed.push_back(file.fileName);
        }
    }

    std::list<std::string> valid;
    std::copy_if(files.begin(), files.end(), std::back_inserter(valid), isValidFileName);
    valid.sort();
    placed.sort();
    // Both lists are sorted, as files are placed in another order than they came. Duplicates are
    // kept, so a valid name that occurs twice in the bundle must also be placed twice.
    require(placed == valid, "each valid file is attached or unknown, once");
}

}  // namespace

void feedInformation(const std::string& text) {
    const DownloadMode mode = getDownloadMode(text);
    require(mode == DownloadMode::none ||
                isPartOfALine(mode == DownloadMode::safe ? "DLMODE SAFE" : "DLMODE NORMAL", text),
            "a download mode is one that the engine has told");
    for (const auto& file : getRegisteredBackupFiles(text)) {
        // Without a download mode the comparison yields false, so a backup file may then not be
        // marked as safe.
        require(file.safe == (mode == DownloadMode::safe) && isPartOfALine(file.name, text),
                "a backup file is one that the engine has named for its current mode");
    }
}

void feedFirmware(const std::string& text) {
    const auto names = linesOf(text);
    // Without a model, file names are read by other rules.
    for (const char* targetName : {"R617", ""}) {
        checkVersionRules(text, {names.begin(), names.end()}, targetName);
    }
}

void feedConsole(const std::string& text) {
    for (const auto& message : Bootrom::parse(text)) {
        require(bootromPatterns().contains(message.type), "a console message is of a known type");
        // Only a message with no verdict that is not about a file's progress may have another
        // number of submatches.
        require(message.submatches.size() == 2 ||
                    (!message.succeeded && !message.failed && message.type != MessageType_FileProgress),
                "a file's progress, and any verdict, comes with two submatches");
        for (const auto& submatch : message.submatches) {
            require(isPartOfALine(submatch, text), "a submatch is a part of one line");
        }
    }
}

void feedSettingsFile(const std::string& text) {
    const auto settings = std::make_shared<platform::EngineSettings>();
    try {
        *settings = platform::parseEngineSettings(text);
    } catch (const platform::SettingsError&) {
        // Refusing the text is a proper outcome. It leaves the installed settings as they were,
        // since install comes later.
        return;
    }
    platform::install<platform::EngineSettings>(settings);
    for (const auto& model : settings->firmware.engineModels) {
        // Compares addresses, not names. If two models shared a name, findModel could return only
        // one of them, and the check would fail for the other.
        require(!model.name.empty() && settings->firmware.findModel(model.name) == &model,
                "each model has a name of its own");
    }
    // The information and the file names are fixed here, so a failure comes from the settings just
    // installed.
    checkVersionRules("TGMNAME R617\nVERSION SYSTEM = V101\nVERSION KEYS = V001",
                      {"R617-XXxxV102-SYSMAIN.bin", "STK-XXxxV401-MAIN.bin"}, "R617");
}

}  // namespace vek::test::fuzz
