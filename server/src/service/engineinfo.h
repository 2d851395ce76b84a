#pragma once

/// Reading the engine's information text, as ZARP delivers it. Any text will do: a line that is not
/// understood is passed over.

#include <cstdint>
#include <list>
#include <string>

namespace vek::dvcprx::xtms_halvo {

enum class DownloadMode : std::int32_t { none = 0, normal = 1, safe = 2 };

struct BackupFileEntry {
    /// As the engine gives it, so not to be put into a path unchecked.
    std::string name;
    /// Whether the file belongs to the engine's safe mode.
    bool safe = false;
};

/// Whether the text has any line that the module reads. One without says nothing about the engine, and a
/// backup or restore that gets it fails.
bool describesEngine(const std::string& info);

/// The mode of the first line that tells one.
DownloadMode getDownloadMode(const std::string& info);

/// The files that are registered for backup in the engine's current mode, in the engine's order.
std::list<BackupFileEntry> getRegisteredBackupFiles(const std::string& info);

}  // namespace vek::dvcprx::xtms_halvo
