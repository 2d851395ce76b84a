// Backup and restore. A run is a chain: the engine's list of files, one transfer for each answer, and one
// report that ends it.

#include <map>

#include <boost/algorithm/string/case_conv.hpp>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "service/service.h"
#include "vek/platform/paths.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::EngineDataType;
using xtmi::ProgressIndicator;

constexpr const char* endOfBackup = "BACKUP";
constexpr const char* endOfRestore = "RESTORE";
constexpr int missingRestoreFileCode = 11957;

std::string backupFolder(bool safe) {
    return safe ? R"(C:\vek\repro\enginebackup\safe)" : R"(C:\vek\repro\enginebackup\normal)";
}

/// The first name that differs from an earlier one only by case. On the controller the two would be one file.
std::optional<std::string> findClashingName(const std::list<BackupFileEntry>& files) {
    std::map<std::string, std::string> spellings;
    for (const auto& file : files) {
        if (spellings.try_emplace(boost::to_upper_copy(file.name), file.name).first->second != file.name) {
            return file.name;
        }
    }
    return std::nullopt;
}

std::optional<BackupFileEntry> takeNext(std::list<BackupFileEntry>& files) {
    if (files.empty()) {
        VEK_TRACE("No more files");
        return std::nullopt;
    }
    BackupFileEntry file = std::move(files.front());
    files.pop_front();
    VEK_TRACE("[filename=%s][safemode=%d]", file.name.c_str(), file.safe);
    return file;
}

}  // namespace

void Service::backupEngineData() {
    requestDataRun({EngineDataType::backup});
}

void Service::restoreEngineData() {
    requestDataRun({EngineDataType::restore});
}

void Service::startBackup() {
    if (!requestInfo("backupEngineData", &Service::backupInfoReceived)) {
        endDataRun(endOfBackup, false);
    }
}

void Service::startRestore() {
    if (!requestInfo("restoreEngineData", &Service::restoreInfoReceived)) {
        endDataRun(endOfRestore, false);
    }
}

/// Tells whether `files` now holds what is to be moved. If not, the run has ended.
bool Service::listDataFiles(const std::string& info, const char* wholeRun,
                            std::list<BackupFileEntry>& files) {
    files = getRegisteredBackupFiles(info);
    const std::optional<std::string> culprit = describesEngine(info) ? findClashingName(files) : wholeRun;
    if (culprit) {
        endDataRun(*culprit, false);
    }
    return !culprit;
}

/// Tells whether the file may be transferred. If not, the run has ended.
bool Service::beginDataFile(const std::string& name) {
    reportEngineDataProgress(inner_.get().dataRuns.front().type, name, ProgressIndicator::inProgress,
                             ProgressIndicator::inProgress);
    const bool staysInItsFolder = platform::isPlainName(name);
    if (!staysInItsFolder) {
        endDataRun(name, false);
    }
    return staysInItsFolder;
}

/// Tells whether the run goes on.
bool Service::endDataFile(const std::string& name, bool ok) {
    if (ok) {
        reportEngineDataProgress(inner_.get().dataRuns.front().type, name, ProgressIndicator::succeeded,
                                 ProgressIndicator::inProgress);
    } else {
        endDataRun(name, false);
    }
    return ok;
}

void Service::backupInfoReceived(const std::string& info) {
    auto& data = inner_.get();
    if (!listDataFiles(info, endOfBackup, data.backupFiles)) {
        return;
    }
    const std::string folder = backupFolder(getDownloadMode(info) == DownloadMode::safe);
    const bool ready = succeeds([&] {
        if (data.backupFiles.empty()) {
            StagedFolder::recover(folder);
            create(folder);
        } else {
            data.newBackup.emplace(folder);
        }
    });
    if (ready) {
        transferNextBackupFile();
    } else {
        endDataRun(endOfBackup, false);
    }
}

void Service::transferNextBackupFile() {
    auto& data = inner_.get();
    const auto file = takeNext(data.backupFiles);
    if (!file) {
        endDataRun(endOfBackup, !data.newBackup || succeeds([&] { data.newBackup->commit(); }));
    } else if (beginDataFile(file->name)) {
        data.zarpClient->fetchFile(file->name, platform::joinPath(data.newBackup->path(), file->name),
                                   statusReply(file->name, &Service::backupFileTransferred, file->name));
    }
}

void Service::backupFileTransferred(const std::string& name, bool ok) {
    if (endDataFile(name, ok)) {
        transferNextBackupFile();
    }
}

void Service::restoreInfoReceived(const std::string& info) {
    auto& data = inner_.get();
    if (!listDataFiles(info, endOfRestore, data.restoreFiles)) {
        return;
    }
    data.allRestoreFilesMissing = !data.restoreFiles.empty();
    if (!data.restoreFiles.empty()) {
        attempt([&] { StagedFolder::recover(backupFolder(data.restoreFiles.front().safe)); });
    }
    transferNextRestoreFile();
}

void Service::transferNextRestoreFile() {
    auto& data = inner_.get();
    while (const auto file = takeNext(data.restoreFiles)) {
        const std::string folder = backupFolder(file->safe);
        // Only a file that is known to be missing is skipped. In doubt, its transfer decides.
        if (platform::isPlainName(file->name) && attempt([&] { return !holdsEntry(folder, file->name); })) {
            VEK_DIAGNOSTIC(
                missingRestoreFileCode,
                "Restoring engine data: Could not find file %s in backup. Continuing with next file.",
                file->name.c_str());
            continue;
        }
        data.allRestoreFilesMissing = false;
        if (beginDataFile(file->name)) {
            data.zarpClient->sendFile(file->name, platform::joinPath(folder, file->name),
                                      statusReply(file->name, &Service::restoreFileTransferred, file->name));
        }
        return;
    }
    endDataRun(endOfRestore, !data.allRestoreFilesMissing);
}

void Service::restoreFileTransferred(const std::string& name, bool ok) {
    if (endDataFile(name, ok)) {
        transferNextRestoreFile();
    }
}

}  // namespace vek::dvcprx::xtms_halvo
