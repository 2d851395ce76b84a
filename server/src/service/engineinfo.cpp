#include "service/engineinfo.h"

#include <algorithm>

#include "text/text.h"
#include "vek/trace.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

const text::Pattern registration(R"(REGISTRED_BKUPNAME_([SN]) (.*) ".*".*)");

DownloadMode modeOf(std::string_view line) {
    if (line.starts_with("DLMODE NORMAL")) {
        return DownloadMode::normal;
    }
    return line.starts_with("DLMODE SAFE") ? DownloadMode::safe : DownloadMode::none;
}

}  // namespace

bool describesEngine(const std::string& info) {
    const auto tellsModeOrFile = [](std::string_view line) {
        return modeOf(line) != DownloadMode::none || registration.match(line);
    };
    return std::ranges::any_of(text::lines(info), tellsModeOrFile) ||
           vorn::FWVersioning::holdsModuleInformation(info);
}

DownloadMode getDownloadMode(const std::string& info) {
    VEK_TRACE("%s", info.c_str());
    for (const auto line : text::lines(info)) {
        VEK_TRACE("%s", std::string(line).c_str());
        if (const DownloadMode mode = modeOf(line); mode != DownloadMode::none) {
            return mode;
        }
    }
    return DownloadMode::none;
}

std::list<BackupFileEntry> getRegisteredBackupFiles(const std::string& info) {
    const bool safeMode = getDownloadMode(info) == DownloadMode::safe;
    std::list<BackupFileEntry> files;
    for (const auto line : text::lines(info)) {
        VEK_TRACE("%s", std::string(line).c_str());
        if (const auto groups = registration.match(line)) {
            const BackupFileEntry file{groups->at(1), groups->at(0) == "S"};
            VEK_TRACE("--> [filename=%s][safe=%s]", file.name.c_str(), file.safe ? "TRUE" : "FALSE");
            if (file.safe == safeMode) {
                files.push_back(file);
            }
        }
    }
    return files;
}

}  // namespace vek::dvcprx::xtms_halvo
