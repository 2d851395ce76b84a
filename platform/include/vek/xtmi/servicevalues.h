#pragma once

/// The values in which service work and firmware upgrades are asked for and reported.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vek::iface::xtmi {

enum class ProgressIndicator : std::int32_t { inProgress = 0, succeeded = 1, failed = 2 };

enum class EngineDataType : std::int32_t {
    backup = 0,
    restore = 1,
    format = 2,
    reportGeneration = 3,
    reportFile = 4,
};

enum class EngineFormatPartitionType : std::int32_t { bootDevice = 0, wholeDisk = 1 };

enum class SwdlState : std::int32_t {
    preparing = 0,
    starting = 1,
    transferring = 2,
    installing = 3,
    awaitingResetKey = 4,
    restarting = 5,
    awaitingPowerSwitch = 6,
};

enum class SwdlUpgradeType : std::int32_t {
    /// Every file, whatever engine it was made for.
    unconditional = 0,
    /// The files whose versions the engine does not have yet.
    differentFiles = 1,
    /// Every file, provided that the firmware is made for this engine.
    allFiles = 2,
};

class FileInfo {
public:
    const std::string& getFile() const { return file_; }
    void setFile(std::string file) { file_ = std::move(file); }

    ProgressIndicator getState() const { return state_; }
    void setState(ProgressIndicator state) { state_ = state; }

private:
    std::string file_;
    ProgressIndicator state_{};
};

/// How a backup, a restore, a format or a report stands: as a whole, and for the file at hand.
///
/// A backup or a restore tells each engine file when it takes it up, and again when it has arrived, while the
/// whole is `inProgress`; a format tells "format" as it begins. The last report of each, the one in which the
/// whole has succeeded or failed, names "BACKUP", "RESTORE" or "FORMAT", or else the engine file that failed
/// the run. Generating the reports is "reports" at its start and at its end; a report file is told once, by
/// the name that was asked for.
class EngineDataProgress {
public:
    EngineDataType getType() const { return type_; }
    ProgressIndicator getProgress() const { return progress_; }
    const FileInfo& getFileInfo() const { return fileInfo_; }

    void setType(EngineDataType type) { type_ = type; }
    void setProgress(ProgressIndicator progress) { progress_ = progress; }
    void setFileInfo(FileInfo fileInfo) { fileInfo_ = std::move(fileInfo); }

private:
    EngineDataType type_{};
    ProgressIndicator progress_{};
    FileInfo fileInfo_;
};

/// How a firmware upgrade stands.
class SwdlProgress {
public:
    const std::optional<FileInfo>& getFileInfo() const { return fileInfo_; }
    void setFileInfo(FileInfo fileInfo) { fileInfo_ = std::move(fileInfo); }

    bool getBusy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }

    bool getBlocking() const { return blocking_; }
    void setBlocking(bool blocking) { blocking_ = blocking; }

    std::int32_t getProgressPercentage() const { return percentage_; }
    void setProgressPercentage(std::int32_t percentage) { percentage_ = percentage; }

    SwdlState getState() const { return state_; }
    void setState(SwdlState state) { state_ = state; }

private:
    std::optional<FileInfo> fileInfo_;
    bool busy_ = false;
    bool blocking_ = false;
    std::int32_t percentage_ = 0;
    SwdlState state_{};
};

}  // namespace vek::iface::xtmi
