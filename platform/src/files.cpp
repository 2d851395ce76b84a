#include "vek/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

#include "filestep.h"

namespace vek::platform {
namespace {

namespace fs = boost::filesystem;
using Step = FileStep::Kind;

// Both are narrowed by the process's mask.
constexpr mode_t newFilePermissions = 0666;
constexpr mode_t newFolderPermissions = 0777;

/// Makes a call of the system that answers -1 when it fails, and repeats it if a signal interrupts it.
template <class Call>
auto checked(Step step, const fs::path& path, Call call) {
    for (;;) {
        if (const auto result = call(); result != -1) {
            return result;
        }
        if (errno != EINTR) {
            failStep(step, path, errno);
        }
    }
}

template <class Call>
auto take(Step step, const fs::path& path, Call call) {
    beginStep(step, path);
    return checked(step, path, call);
}

int openFlags(File::Mode mode) {
    if (mode == File::Mode::read) {
        return O_CLOEXEC | O_RDONLY;
    }
    return O_CLOEXEC | O_WRONLY | O_CREAT | (mode == File::Mode::append ? O_APPEND : O_TRUNC);
}

using Status = struct stat;

/// The type and permissions that `query` finds, or 0 if there is no such entry.
mode_t modeOf(const fs::path& path, int (*query)(const char*, Status*)) {
    Status status{};
    take(Step::examine, path,
         [&] { return query(path.c_str(), &status) == 0 || errno == ENOENT || errno == ENOTDIR ? 0 : -1; });
    return status.st_mode;
}

}  // namespace

File::File(std::string_view path, Mode mode)
    : path_(nativePath(path)), descriptor_(take(Step::open, path_, [&] {
          return ::open(path_.c_str(), openFlags(mode), newFilePermissions);
      })) {}

File::~File() {
    if (descriptor_ != -1) {
        ::close(descriptor_);
    }
}

std::string_view File::read(std::span<char> buffer) {
    const std::size_t wanted = std::min<std::uint64_t>(buffer.size(), beginStep(Step::read, path_));
    const auto count = checked(Step::read, path_, [&] { return ::read(descriptor_, buffer.data(), wanted); });
    return {buffer.data(), static_cast<std::size_t>(count)};
}

void File::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t offered = std::min<std::uint64_t>(bytes.size(), beginStep(Step::write, path_));
        const auto taken =
            checked(Step::write, path_, [&] { return ::write(descriptor_, bytes.data(), offered); });
        if (taken == 0) {
            failStep(Step::write, path_, ENOSPC);
        }
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
}

void File::sync() {
    take(Step::sync, path_, [&] { return ::fsync(descriptor_); });
}

void File::close() {
    beginStep(Step::close, path_);
    // The descriptor is gone even if the call fails, so it must not be repeated.
    if (::close(std::exchange(descriptor_, -1)) == -1) {
        failStep(Step::close, path_, errno);
    }
}

EntryKind kindOf(std::string_view path) {
    switch (modeOf(nativePath(path), ::stat) & S_IFMT) {
        case 0:
            return EntryKind::none;
        case S_IFREG:
            return EntryKind::file;
        case S_IFDIR:
            return EntryKind::folder;
        default:
            return EntryKind::other;
    }
}

bool isLink(std::string_view path) {
    return S_ISLNK(modeOf(nativePath(path), ::lstat));
}

std::uint64_t fileSize(std::string_view file) {
    const fs::path native = nativePath(file);
    Status status{};
    take(Step::examine, native, [&] { return ::stat(native.c_str(), &status); });
    if (!S_ISREG(status.st_mode)) {
        failStep(Step::examine, native, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::uint64_t freeSpace(std::string_view path) {
    const fs::path native = nativePath(path);
    const std::uint64_t limit = beginStep(Step::measureSpace, native);
    struct statvfs volume {};
    checked(Step::measureSpace, native, [&] { return ::statvfs(native.c_str(), &volume); });
    return std::min(limit, std::uint64_t{volume.f_bfree} * volume.f_frsize);
}

bool makeFolder(std::string_view folder) {
    if (kindOf(folder) == EntryKind::folder) {
        return false;
    }
    const fs::path native = nativePath(folder);
    take(Step::makeFolder, native, [&] { return ::mkdir(native.c_str(), newFolderPermissions); });
    return true;
}

bool makeFolders(std::string_view folder) {
    const fs::path parent = nativePath(folder).parent_path();
    if (!parent.empty() && kindOf(parent.string()) == EntryKind::none) {
        makeFolders(parent.string());
    }
    return makeFolder(folder);
}

void makeWritable(std::string_view path) {
    const fs::path native = nativePath(path);
    const mode_t mode = modeOf(native, ::lstat);
    if (!S_ISLNK(mode)) {
        const mode_t rights = S_ISDIR(mode) ? S_IRWXU : S_IRUSR | S_IWUSR;
        take(Step::makeWritable, native, [&] { return ::chmod(native.c_str(), (mode & ~S_IFMT) | rights); });
    }
}

void removeEntry(std::string_view path) {
    const fs::path native = nativePath(path);
    take(Step::remove, native, [&] { return std::remove(native.c_str()); });
}

void renameEntry(std::string_view from, std::string_view to) {
    const fs::path oldPath = nativePath(from);
    const fs::path newPath = nativePath(to);
    take(Step::rename, newPath, [&] { return std::rename(oldPath.c_str(), newPath.c_str()); });
}

void syncEntry(std::string_view path) {
    File(path, File::Mode::read).sync();
}

void syncTree(std::string_view folder) {
    const fs::path native = nativePath(folder);
    for (const auto& name : listFolder(native.string())) {
        const fs::path entry = native / name;
        const mode_t mode = modeOf(entry, ::lstat);
        if (S_ISDIR(mode)) {
            syncTree(entry.string());
        } else if (S_ISREG(mode)) {
            syncEntry(entry.string());
        }
    }
    syncEntry(native.string());
}

}  // namespace vek::platform
