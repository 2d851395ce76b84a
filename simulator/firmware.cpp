/*
 * Simulates download mode, restarts and version reports. Versions live in a map by module and
 * place, which is loaded from memory at construction, changed by installing files on a restart,
 * and then written back to memory and passed to ZARP. Requests go through the responder, whose
 * treatment decides between the normal course and the failure. Results reach the module through
 * the printer status clients.
 */
#include "simulator/firmware.h"

#include <sstream>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "simulator/status.h"
#include "simulator/zarp.h"
#include "vek/platform/files.h"

namespace vek::simulator {
namespace {

constexpr const char* model = "R617";
constexpr const char* targetInformationFile = R"(C:\vek\repro\log\esw\TargetInfo.txt)";
constexpr std::int32_t stateStarted = 1;
constexpr std::int32_t downloadModeRefused = 40;
/// A controller that cannot make out the engine's information asks for the download mode again and again.
constexpr int mostDownloadModeRequests = 5;

constexpr const char* versionsKey = "firmware versions";
/// Module, region and language, version: as the engine leaves the factory, and as its memory keeps them.
constexpr const char* factoryVersions =
    "BOOTROM XXxx V001 FONTS XXxx V100 FUSER XXxx V300 LANGUAGE JPja V102 LANGUAGE USen V101 "
    "PRINTCTL XXxx V210 SCANCTL XXxx V150 STK-APP XXxx V400 STK-OS XXxx V400 SYSTEM XXxx V101";

/// The modules that take their version from a file of this product and module code.
std::vector<std::string> modulesOf(const std::string& product, const std::string& code) {
    // A file for this product sets both modules, whatever its code.
    if (product == "STK") {
        return {"STK-APP", "STK-OS"};
    }
    // Files of other products, and codes that begin with SUB, keep the product in the module name:
    // R617 with SUBX gives "R617-SUBX".
    if ((product != model && product != "R605" && product != "COMMON") || code.starts_with("SUB")) {
        return {product + '-' + code};
    }
    // SYSLIB has an empty list, so its file is accepted but changes no version. A code that is not
    // listed is its own module name.
    const std::map<std::string, std::vector<std::string>> longNames = {
        {"SYSMAIN", {"SYSTEM"}}, {"SYSLIB", {}}, {"LANG", {"LANGUAGE"}}, {"MEDIA", {"MEDIADB"}}};
    return longNames.contains(code) ? longNames.at(code) : std::vector{code};
}

}  // namespace

Firmware::Firmware(Responder& responder, Memory& memory, Status& status, Zarp& zarp)
    : responder_(responder), memory_(memory), status_(status), zarp_(zarp) {
    // The text is a sequence of three words per version, the format that `installAndRestart`
    // writes.
    std::istringstream words(memory_.text(versionsKey).value_or(factoryVersions));
    // Stops at the end or at an incomplete last group, which is ignored.
    for (std::string module, place, version; words >> module >> place >> version;) {
        versions_[module][place] = version;
    }
    zarp_.setModuleInformation(moduleInformation());
}

void Firmware::enterDownloadMode() {
    responder_.answer("engine download mode", [this](Treatment treatment) {
        // Five requests in a row are granted. The sixth is refused and sets the count back to 0,
        // so the seventh is granted again. A request that is made to fail also clears the count.
        if (treatment != Treatment::normal || ++downloadModeRequests_ > mostDownloadModeRequests) {
            downloadModeRequests_ = 0;
            status_.printerClients.tell(&IPrinterStatusClient::engineMessageReported, downloadModeRefused,
                                        std::string("Download mode refused"));
            return;
        }
        // Only changes the mode from none, so an engine in safe mode stays in it.
        if (zarp_.downloadMode() == Zarp::DownloadMode::none) {
            zarp_.setDownloadMode(Zarp::DownloadMode::normal);
        }
        print("DLM,----- Download Mode -----");
    });
}

void Firmware::restartEngine() {
    responder_.answer("engine restart", [this](Treatment treatment) {
        if (treatment == Treatment::normal) {
            installAndRestart();
        } else {
            dropDownload();
            // Must follow `dropDownload`, which sets the mode to none.
            zarp_.setDownloadMode(Zarp::DownloadMode::safe);
            print("ECODE,E100,0001");
        }
    });
}

void Firmware::pressResetKey() {
    // Posted without a treatment, so the key cannot be made to fail as `restartEngine` can.
    responder_.post([this] { installAndRestart(); });
}

void Firmware::resetEngine() {
    responder_.answer("engine reset", [this](Treatment treatment) {
        if (treatment == Treatment::normal) {
            // Received files are discarded without being installed, and the versions stay as they
            // are.
            dropDownload();
            status_.printerClients.tell(&IPrinterStatusClient::engineResetReported);
        }
    });
}

void Firmware::reportVersions() {
    responder_.answer("engine versions", [this](Treatment treatment) {
        status_.printerClients.tell(&IPrinterStatusClient::versionsAvailable,
                                    treatment == Treatment::normal && writeTargetInformation());
    });
}

void Firmware::print(const std::string& text) {
    status_.printerClients.tell(&IPrinterStatusClient::consoleTextReceived, text);
}

void Firmware::installAndRestart() {
    const auto files = zarp_.takeReceivedFirmware();
    if (!files.empty()) {
        print("DLM,<<<<<<<<<< download-shell >>>>>>>>>>");
    }
    // Installed in the order received: of two files for the same module and place, the later one
    // counts.
    for (const auto& file : files) {
        install(file);
    }

    std::string words;
    for (const auto& [module, places] : versions_) {
        for (const auto& [place, version] : places) {
            words += module + ' ' + place + ' ' + version + ' ';
        }
    }
    // Saved before the restart is announced. The blank at the end does no harm, as reading skips
    // it.
    memory_.setText(versionsKey, words);
    zarp_.setModuleInformation(moduleInformation());

    print("DLM,+++++ REBOOT +++++");
    dropDownload();
    // Told last, when versions, mode and request count are already those of the restarted engine.
    status_.printerClients.tell(&IPrinterStatusClient::engineStateReported, stateStarted);
}

/// A name is PRODUCT-RRllVVVV-[CHECKSUM-]CODE, up to its first dot or blank.
void Firmware::install(const std::string& fileName) {
    constexpr std::size_t fieldLength = 4;
    std::vector<std::string> fields;
    // "R617-USenV103-1A2B-LANG.bin" gives the fields R617, USenV103, 1A2B and LANG, and sets
    // LANGUAGE for USen to V103.
    boost::split(fields, fileName.substr(0, fileName.find_first_of(". ")), boost::is_any_of("-"));
    // The second field must be eight characters, four of place and four of version; otherwise the
    // file is reported and skipped, and the others still install.
    if (fields.size() < 3 || fields[1].size() != 2 * fieldLength) {
        print("DLM,[" + fileName + "] error: not firmware");
        return;
    }
    // A checksum is assumed only if there are more than three fields and the third has four
    // characters. So the LANG in "R617-USenV103-LANG" is still read as the code.
    const std::string& code = fields[fields.size() > 3 && fields[2].size() == fieldLength ? 3 : 2];
    const std::string place = fields[1].substr(0, fieldLength);
    for (const auto& module : modulesOf(fields[0], code)) {
        // YYxx and ZZxx are filed under XXxx, so such a file replaces the general version instead
        // of adding a place.
        versions_[module][place == "YYxx" || place == "ZZxx" ? "XXxx" : place] =
            fields[1].substr(fieldLength);
    }
    print("DLM,[" + fileName + "] Upgrading complete");
}

void Firmware::dropDownload() {
    // Called for its effect alone: taking the files empties ZARP's list.
    zarp_.takeReceivedFirmware();
    zarp_.setDownloadMode(Zarp::DownloadMode::none);
    downloadModeRequests_ = 0;
}

std::string Firmware::moduleInformation() const {
    std::string text = std::string("TGMNAME ") + model + '\n';
    for (const auto& [module, places] : versions_) {
        std::string tokens;
        for (const auto& [place, version] : places) {
            // XXxx is left out and other places precede their version: the factory state gives
            // "VERSION SYSTEM = V101" and "VERSION LANGUAGE = JPjaV102;USenV101".
            tokens += (tokens.empty() ? "" : ";") + (place == "XXxx" ? version : place + version);
        }
        text += "VERSION " + module + " = " + tokens + '\n';
    }
    return text;
}

bool Firmware::writeTargetInformation() const {
    try {
        // The folder has to exist before the file can be created in it. A FileError from either
        // step becomes false.
        platform::makeFolders(platform::nativePath(targetInformationFile).parent_path().string());
        platform::File(targetInformationFile, platform::File::Mode::write).write(moduleInformation());
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

}  // namespace vek::simulator
