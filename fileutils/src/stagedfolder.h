#pragma once

#include <string>

namespace vek::dvcprx::xtms_halvo {

/// The next contents of a folder, gathered beside it. The folder stays whole until they are whole and on the
/// disk: after a failure or a kill at any moment, `recover` yields the old contents or the new, never a mix.
///
/// It uses two names beside `FOLDER`. `FOLDER.new` is never of value once its maker is gone; `FOLDER.old`
/// is always whole. A folder has one `StagedFolder` at a time. What fails throws `platform::FileError`.
class StagedFolder {
public:
    /// Puts a folder back whose switch was interrupted. Call it before the folder is read.
    static void recover(const std::string& folder);

    /// Recovers `folder`, which need not exist, and makes an empty one beside it.
    explicit StagedFolder(std::string folder);
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    /// Removes the contents that have lost: the new ones, or after `commit` the old.
    ~StagedFolder();

    /// Where the new contents go.
    const std::string& path() const { return staged_; }

    /// Puts the new contents on the disk, and then in the folder's place. Call it once at most.
    void commit();

private:
    void retireOldContents() const;

    const std::string folder_;
    const std::string staged_;
};

}  // namespace vek::dvcprx::xtms_halvo
