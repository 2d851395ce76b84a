#pragma once

/// The one door to the controller's files. Every path is a drive-letter path or a native one, as for
/// `nativePath`. Whatever fails throws `FileError`, whose code is the system's error number. Safe from any
/// thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <boost/filesystem/exception.hpp>

#include "vek/platform/paths.h"

namespace vek::platform {

using FileError = boost::filesystem::filesystem_error;

/// An open file, for one thread at a time.
class File {
public:
    enum class Mode {
        read,
        /// Makes the file, or empties it.
        write,
        /// Makes the file, or writes behind its end.
        append,
    };

    File(std::string_view path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    /// Closes the file, and ignores a failure.
    ~File();

    /// The bytes that were read into `buffer`; none at the end of the file.
    std::string_view read(std::span<char> buffer);
    /// Writes every byte, however few the system takes at a time.
    void write(std::string_view bytes);
    /// Returns when the contents are on the disk.
    void sync();
    void close();

private:
    const boost::filesystem::path path_;
    int descriptor_;
};

enum class EntryKind { none, file, folder, other };

/// What `path` leads to, through any symbolic link.
EntryKind kindOf(std::string_view path);
bool isLink(std::string_view path);
std::uint64_t fileSize(std::string_view file);
/// All free bytes of the volume that holds `path`, those reserved for the system included.
std::uint64_t freeSpace(std::string_view path);

/// Makes one folder, whose parent must exist. Tells whether it was missing.
bool makeFolder(std::string_view folder);
/// Makes a folder and the missing ones above it. Tells whether it was missing.
bool makeFolders(std::string_view folder);
/// Lets the owner read and write the entry and, if it is a folder, search it. A link is left as it is.
void makeWritable(std::string_view path);
/// Removes a file, a link or an empty folder.
void removeEntry(std::string_view path);
/// Renames in one step, within a volume. A file at `to` is replaced.
void renameEntry(std::string_view from, std::string_view to);

/// Returns when a file's contents, or a folder's list of names, are on the disk.
void syncEntry(std::string_view path);
/// As `syncEntry`, for a folder and all that is below it. Links are not followed.
void syncTree(std::string_view folder);

}  // namespace vek::platform
