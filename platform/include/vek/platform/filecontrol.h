#pragma once

/// How the owner of the process watches the door of "vek/platform/files.h", and makes it fail. The module
/// uses none of this.

#include <cstdint>
#include <functional>
#include <limits>

#include <boost/filesystem/path.hpp>

namespace vek::platform {

/// One call of the system that is about to be made.
struct FileStep {
    enum class Kind {
        examine,
        list,
        measureSpace,
        open,
        read,
        write,
        sync,
        close,
        makeFolder,
        makeWritable,
        remove,
        rename,
    };

    const Kind kind;
    /// A native path; of a rename, the new one.
    const boost::filesystem::path& path;

    /// If this is set, the step is not taken and fails with this error number.
    int error = 0;
    /// The most bytes that a read or a write moves, or that a volume is found to have free.
    std::uint64_t byteLimit = std::numeric_limits<std::uint64_t>::max();
};

/// Shows every step to `interceptor` before it is taken, one at a time; an empty one ends that. It must not
/// use the door itself. To fail all steps from one on leaves the files as a kill at that step would.
void setFileInterceptor(std::function<void(FileStep&)> interceptor);

}  // namespace vek::platform
