/*
 * Copies single files and whole trees so that the destination name holds the old file or the
 * finished new one, not a half-written one. copyFile finds the source, checks the free space and
 * hands over to doSaveCopy, which has copyByWayOf write a temporary file beside the destination
 * and rename it into place. The two flatten functions list a tree first and then send its files
 * one by one through copyFile into a single folder. A copy that meets a FileError comes back as
 * false, with the failed step in the trace.
 */
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "vek/platform/files.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

namespace fs = boost::filesystem;
using platform::EntryKind;
using platform::File;
using platform::joinPath;
using platform::kindOf;

constexpr std::size_t copyBlockSize = 10240;
constexpr std::uint64_t freeSpaceMargin = 1000;

/// Copies into `aside`, which takes the destination's place only when it is whole and on the disk. A copy
/// that fails before then removes `aside`.
bool copyByWayOf(const std::string& aside, const std::string& source, const std::string& destination) {
    // Names the step under way, so that the one handler below can tell which failed: a throw from
    // copy.sync() is reported as "FlushFileBuffers failed". Set it anew before each call that can
    // throw.
    const char* failure = "opening source file failed";
    // True only from the creation of the temporary file to its rename; outside that span the
    // handler has nothing to remove.
    bool asideExists = false;
    try {
        File original(source, File::Mode::read);
        failure = "creating destination file failed";
        File copy(aside, File::Mode::write);
        asideExists = true;

        std::array<char, copyBlockSize> buffer;
        std::string_view block;
        // The empty block that marks the end goes through write too, so an empty source still
        // makes one pass. If reads fill the buffer, 25000 bytes come as 10240, 10240 and 4520,
        // then the empty block.
        do {
            failure = "ReadFile possibly failed";
            block = original.read(buffer);
            failure = "WriteFile failed";
            copy.write(block);
        } while (!block.empty());

        failure = "FlushFileBuffers failed";
        // The data must be on the disk before the rename, or a power cut could leave the
        // destination's name on a file without its contents.
        copy.sync();
        failure = "CloseHandle(hOri) failed";
        original.close();
        failure = "CloseHandle(hDest) failed";
        copy.close();
        failure = "replacing destination file failed";
        platform::renameEntry(aside, destination);
        // From here on the destination holds the new file, even if the folder sync below fails and
        // the result is false.
        asideExists = false;
        failure = "syncing destination folder failed";
        // Made absolute first, because a bare file name has an empty parent path.
        platform::syncEntry(fs::absolute(aside).parent_path().string());
        return true;
    } catch (const platform::FileError& error) {
        // printLastError reads its code from errno, so the error's own code is put there.
        errno = error.code().value();
        printLastError(failure);
        if (asideExists) {
            removeNode(aside);
        }
        return false;
    }
}

/// The path of an entry; empty if there is none. A native path, unlike a drive-letter one, minds the case.
std::string locate(const std::string& folder, const std::string& name) {
    // The exact name wins; findEntry is asked for another spelling only when there is no such
    // entry.
    const bool asWritten = kindOf(joinPath(folder, name)) != EntryKind::none;
    const std::string spelling = asWritten ? name : findEntry(folder, name);
    // An empty spelling must stay empty: joined to the folder it would look to copyFile like a
    // source that was found.
    return spelling.empty() ? spelling : joinPath(folder, spelling);
}

struct FoundFile {
    std::string folder;
    std::string name;
};

/// Links to files count as files; links to folders are not followed.
void collectFiles(const std::string& folder, std::vector<FoundFile>& files) {
    for (const auto& name : platform::listFolder(folder)) {
        const std::string entry = (platform::nativePath(folder) / name).string();
        const EntryKind kind = kindOf(entry);
        if (kind == EntryKind::file) {
            files.push_back({folder, name});
        } else if (kind == EntryKind::folder && !platform::isLink(entry)) {
            // Leaving out linked folders keeps a link to a parent from making this recursion
            // endless.
            collectFiles(platform::isPlainName(name) ? joinPath(folder, name) : entry, files);
        }
    }
}

bool flatten(const std::string& fromFolder, const std::string& toFolder,
             const std::optional<std::string>& extension) {
    if (!existsDir(fromFolder)) {
        VEK_TRACE("[fromFolder=%s] does not exist or is not a directory", fromFolder.c_str());
        return false;
    }
    // The list is complete before the first copy, so files that land in a toFolder inside
    // fromFolder are not collected again.
    std::vector<FoundFile> files;
    collectFiles(fromFolder, files);
    for (const auto& [folder, name] : files) {
        // The extension includes its dot and must match in case: "a.tar.gz" is wanted for ".gz",
        // but not for "gz" or ".GZ".
        const bool wanted = !extension || fs::path(name).extension().string() == *extension;
        // The first failure ends the run and leaves the earlier copies in place. Files of the same
        // name share one destination, so the later of a/x.txt and b/x.txt replaces the other.
        if (wanted && !copyFile(name, folder, toFolder)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool copyFile(const std::string& file, const std::string& fromFolder, const std::string& toFolder) {
    VEK_TRACE("[file=%s] [fromFolder=%s] [toFolder=%s]", file.c_str(), fromFolder.c_str(), toFolder.c_str());
    const std::string source =
        platform::isPlainName(file) ? attempt([&] { return locate(fromFolder, file); }) : std::string();
    const bool bothExist = !source.empty() && attempt([&] { return kindOf(toFolder) != EntryKind::none; });
    if (!bothExist) {
        VEK_TRACE("ERROR: file or destination does not exist");
        return false;
    }
    // The copy takes the name as the caller spelled it, even if locate found the source under
    // another spelling.
    return isEnoughFreeSpaceAvailable(source, toFolder) && doSaveCopy(source, joinPath(toFolder, file));
}

bool doSaveCopy(const fs::path& source, const fs::path& destination) {
    VEK_TRACE("[original=%s] [destination=%s]", source.string().c_str(), destination.string().c_str());
    // It lies in the destination's own folder, because a rename cannot cross file systems. Each %
    // becomes a random hexadecimal digit, which keeps copies that run at once apart.
    const std::string aside =
        (platform::nativePath(destination.string()).parent_path() / fs::unique_path("~%%%%%%%%%%%%.tmp"))
            .string();
    const bool copied = copyByWayOf(aside, source.string(), destination.string());
    std::fflush(nullptr);
    VEK_TRACE("[copiedSuccessful=%d]", copied);
    return copied;
}

bool flattenAndCopyDirectory(const std::string& fromFolder, const std::string& toFolder) {
    VEK_TRACE("[fromFolder=%s] [toFolder=%s]", fromFolder.c_str(), toFolder.c_str());
    return attempt([&] { return flatten(fromFolder, toFolder, std::nullopt); });
}

bool flattenAndCopyDirectoryFilesWithExtension(const std::string& fromFolder, const std::string& toFolder,
                                               const std::string& extension) {
    VEK_TRACE("[fromFolder=%s] [toFolder=%s]  [extension=%s]", fromFolder.c_str(), toFolder.c_str(),
              extension.c_str());
    return attempt([&] { return flatten(fromFolder, toFolder, extension); });
}

bool isEnoughFreeSpaceAvailable(const fs::path& file, const fs::path& destination) {
    // Stays false if either query throws, so an unknown size or space counts as too little.
    bool enough = false;
    try {
        const std::uint64_t needed = platform::fileSize(file.string()) + freeSpaceMargin;
        // A file of 5000 bytes needs more than 6000 free; exactly 6000 is refused.
        enough = platform::freeSpace(destination.string()) > needed;
    } catch (const std::exception& error) {
        VEK_TRACE("ERROR: %s", error.what());
    }
    VEK_TRACE("[file=%s] [destination=%s] [enoughFreeSpaceAvailable=%d]", file.string().c_str(),
              destination.string().c_str(), enough);
    return enough;
}

void printLastError(const std::string& context) {
    // Saved first, since the calls below may change errno.
    const int code = errno;
    VEK_TRACE("[%s]; getLastError returned: %d meaning [%s]", context.c_str(), code,
              std::system_category().message(code).c_str());
}

}  // namespace vek::dvcprx::xtms_halvo
