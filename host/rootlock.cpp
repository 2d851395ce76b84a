/*
 * Holds a root folder by an flock on its descriptor, made when the object is constructed and
 * released when it is destroyed.
 */
#include "host/rootlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "host/failure.h"

namespace vek::host {
namespace {

int openFolder(const std::string& folder) {
    if (!boost::filesystem::exists(folder)) {
        boost::filesystem::create_directories(folder);
    }
    // O_DIRECTORY refuses a plain file of that name, and O_CLOEXEC keeps the descriptor, and the
    // lock with it, from programs started by exec.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor == -1) {
        throw std::system_error(errno, std::system_category(), "cannot open the root " + folder);
    }
    return descriptor;
}

}  // namespace

RootLock::RootLock(const std::string& root) : descriptor_(openFolder(root)) {
    // LOCK_NB makes a second host fail at once instead of waiting.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == -1) {
        // Saved because close() may change errno. The closing is done by hand, as no destructor
        // runs for an object whose constructor throws.
        const int error = errno;
        ::close(descriptor_);
        if (error == EWOULDBLOCK) {
            throw Failure("the root " + root + " is in use by another host");
        }
        throw std::system_error(error, std::system_category(), "cannot lock the root " + root);
    }
}

RootLock::~RootLock() {
    ::close(descriptor_);
}

}  // namespace vek::host
