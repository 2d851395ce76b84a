#include "service/engineinfo.h"

#include "text/text.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

DownloadMode getDownloadMode(const std::string& info) {
    VEK_TRACE("%s", info.c_str());
    for (const auto line : text::lines(info)) {
        VEK_TRACE("%s", std::string(line).c_str());
        if (line.starts_with("DLMODE NORMAL")) {
            return DownloadMode::normal;
        }
        if (line.starts_with("DLMODE SAFE")) {
            return DownloadMode::safe;
        }
    }
    return DownloadMode::none;
}

std::list<BackupFileEntry> getRegisteredBackupFiles(const std::string& info) {
    static const text::Pattern registration(R"(REGISTRED_BKUPNAME_([SN]) (.*) ".*".*)");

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
