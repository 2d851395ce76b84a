#include "filestep.h"

#include <array>
#include <mutex>

#include "immortal.h"
#include "vek/platform/files.h"

namespace vek::platform {
namespace {

struct Interception {
    std::mutex mutex;
    std::function<void(FileStep&)> interceptor;
};

void intercept(FileStep& step) {
    auto& interception = immortal<Interception>();
    const std::lock_guard lock(interception.mutex);
    if (interception.interceptor) {
        interception.interceptor(step);
    }
}

}  // namespace

void setFileInterceptor(std::function<void(FileStep&)> interceptor) {
    auto& interception = immortal<Interception>();
    const std::lock_guard lock(interception.mutex);
    interception.interceptor.swap(interceptor);
}

std::uint64_t beginStep(FileStep::Kind kind, const boost::filesystem::path& path) {
    FileStep step{kind, path};
    intercept(step);
    if (step.error != 0) {
        failStep(kind, path, step.error);
    }
    return step.byteLimit;
}

void failStep(FileStep::Kind kind, const boost::filesystem::path& path, int error) {
    static constexpr std::array verbs{"examine", "list",  "measure", "open",          "read",   "write",
                                      "sync",    "close", "make",    "make writable", "remove", "rename"};
    throw FileError(std::string("cannot ") + verbs.at(static_cast<std::size_t>(kind)), path,
                    {error, boost::system::system_category()});
}

}  // namespace vek::platform
