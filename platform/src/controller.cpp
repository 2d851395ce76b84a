#include "vek/platform/controller.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "builtins.h"
#include "vek/platform/paths.h"
#include "vek/platform/services.h"
#include "vek/platform/tracecontrol.h"
#include "vek/platform/workers.h"

namespace vek::platform {
namespace {

constexpr const char* rootLockFile = ".controller.lock";
constexpr mode_t lockFilePermissions = 0666;  // Narrowed by the process's mask.

/// An error that names the root and what cannot be done with it, rather than the call that failed.
std::system_error rootError(int error, const boost::filesystem::path& root, const char* what) {
    return {error, std::system_category(), "the root " + root.string() + ' ' + what};
}

int openLockFile(const boost::filesystem::path& root) {
    boost::system::error_code error;
    if (!boost::filesystem::exists(root, error)) {  // Boost refuses to make "." even when it is there.
        boost::filesystem::create_directories(root, error);
        if (error) {
            throw rootError(error.value(), root, "cannot be made");
        }
    }
    const auto file = root / rootLockFile;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockFilePermissions);
    if (descriptor == -1) {
        throw rootError(errno, root, "cannot be opened");
    }
    return descriptor;
}

/// The lock file is no data of the root: it stays behind when a user empties the root.
bool holdsNothingButTheLockFile(const boost::filesystem::path& root) {
    boost::system::error_code error;
    const boost::filesystem::directory_iterator first(root, error);
    if (error) {
        throw rootError(error.value(), root, "cannot be opened");
    }
    return std::all_of(first, boost::filesystem::directory_iterator(),
                       [](const auto& entry) { return entry.path().filename() == rootLockFile; });
}

}  // namespace

// A lock of the open file, not of the process: no other open file of it, in this process or another, can
// take one while this is open, and closing another one does not end it.
class Controller::RootLock {
public:
    explicit RootLock(const boost::filesystem::path& root);
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;
    ~RootLock() { ::close(descriptor_); }

private:
    int descriptor_;
};

Controller::RootLock::RootLock(const boost::filesystem::path& root) : descriptor_(openLockFile(root)) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(descriptor_, F_OFD_SETLK, &whole) == -1) {
        const int error = errno;
        ::close(descriptor_);
        if (error == EAGAIN || error == EACCES) {
            throw RootInUse("the root " + root.string() + " is in use by another host");
        }
        throw std::system_error(error, std::system_category(), "cannot lock the root " + root.string());
    }
}

Controller::Controller(const boost::filesystem::path& root)
    : rootLock_(std::make_unique<RootLock>(root)), rootWasNew_(holdsNothingButTheLockFile(root)) {
    setRoot(root);
    for (const char* drive : {"C:", "D:", "G:"}) {
        boost::filesystem::create_directories(nativePath(drive));
    }
    const auto log = nativePath(traceLogFile);
    boost::filesystem::create_directories(log.parent_path());
    trace::openLog(log);

    installKeyValueStore();
    installPersistentStore();
    installRux();
    installSiblingServers();
    installSystemConfig();
}

Controller::~Controller() {
    stopActiveObjects();
    uninstallAll();
    trace::closeLog();
}

}  // namespace vek::platform
