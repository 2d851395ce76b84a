#pragma once

#include <atomic>
#include <cerrno>
#include <functional>
#include <utility>

#include <boost/filesystem/operations.hpp>

#include "vek/platform/filecontrol.h"

namespace vek::test {

using platform::FileStep;

/// Shows every step of the platform's file door to `interceptor`, for as long as it exists.
class FileInterception {
public:
    explicit FileInterception(std::function<void(FileStep&)> interceptor) {
        platform::setFileInterceptor(std::move(interceptor));
    }
    FileInterception(const FileInterception&) = delete;
    FileInterception& operator=(const FileInterception&) = delete;
    ~FileInterception() { platform::setFileInterceptor({}); }
};

/// Makes every step of one kind fail.
inline FileInterception failEvery(FileStep::Kind kind) {
    return FileInterception([kind](FileStep& step) { step.error = step.kind == kind ? EIO : 0; });
}

/// Refuses to remove anything from a read-only folder, as the system does for every user but root.
inline FileInterception heedPermissions() {
    return FileInterception([](FileStep& step) {
        namespace fs = boost::filesystem;
        if (step.kind == FileStep::Kind::remove &&
            (fs::status(step.path.parent_path()).permissions() & fs::owner_write) == 0) {
            step.error = EACCES;
        }
    });
}

enum class Mishap {
    /// One step fails.
    failure,
    /// No step takes effect any more.
    kill,
};

/// Runs `work` with a mishap at its file step `place`, counted from 0. Tells whether it got that far, so a
/// test can try every place in turn.
inline bool strikeAt(int place, Mishap mishap, const std::function<void()>& work) {
    std::atomic<int> steps = 0;
    const FileInterception interception([&](FileStep& step) {
        const int current = steps++;
        step.error = current == place || (mishap == Mishap::kill && current > place) ? EIO : 0;
    });
    work();
    return steps > place;
}

}  // namespace vek::test
