/*
 * Replaces a folder's contents by two renames, current to .old and .new to current, so that a
 * whole copy exists at each moment. The constructor clears up after an earlier run, the caller
 * fills path(), and commit makes the switch.
 */
#include "fileutils/src/stagedfolder.h"

#include <cerrno>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "vek/platform/files.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

std::string setAside(const std::string& folder) {
    return folder + ".old";
}

bool exists(const std::string& path) {
    return platform::kindOf(path) != platform::EntryKind::none;
}

void syncParentOf(const std::string& folder) {
    platform::syncEntry(platform::nativePath(folder).parent_path().string());
}

}  // namespace

void StagedFolder::recover(const std::string& folder) {
    // This is the state between commit's two renames: the folder is gone and .old is whole, so the
    // old contents return.
    if (!exists(folder) && exists(setAside(folder))) {
        platform::renameEntry(setAside(folder), folder);
    }
}

StagedFolder::StagedFolder(std::string folder) : folder_(std::move(folder)), staged_(folder_ + ".new") {
    // Recovery comes first, or the only whole copy could be retired as old. The first removal
    // frees the .new name for that rename, and the second deletes what was renamed.
    recover(folder_);
    removeDir(staged_);
    retireOldContents();
    removeDir(staged_);
    if (!platform::makeFolders(staged_)) {
        throw platform::FileError("cannot remove", staged_, {ENOTEMPTY, boost::system::system_category()});
    }
}

StagedFolder::~StagedFolder() {
    attempt([this] { recover(folder_); });
    removeDir(staged_);
}

void StagedFolder::commit() {
    platform::syncTree(staged_);
    if (exists(folder_)) {
        platform::renameEntry(folder_, setAside(folder_));
    }
    platform::renameEntry(staged_, folder_);
    syncParentOf(folder_);
    // The switch is already done, so trouble with the old contents is kept apart from it.
    attempt([this] { retireOldContents(); });
}

/// They get the name that means "of no value" first, so that no half-removed folder can be recovered.
void StagedFolder::retireOldContents() const {
    if (exists(setAside(folder_))) {
        platform::renameEntry(setAside(folder_), staged_);
    }
}

}  // namespace vek::dvcprx::xtms_halvo
