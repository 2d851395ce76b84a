#include "vek/platform/services.h"

#include <map>
#include <mutex>
#include <string>

#include <boost/core/demangle.hpp>

#include "immortal.h"
#include "vek/trace.h"

namespace vek::platform {
namespace {

using ServiceMap = std::map<std::string, std::shared_ptr<void>, std::less<>>;

// A service is always released outside the lock, since its destructor may look up another.
struct Services {
    std::mutex mutex;
    ServiceMap byInterface;
};

}  // namespace

void detail::install(std::string_view interface, std::shared_ptr<void> service) {
    auto& services = immortal<Services>();
    const std::lock_guard lock(services.mutex);
    services.byInterface[std::string(interface)].swap(service);
}

std::shared_ptr<void> detail::installed(std::string_view interface) {
    auto& services = immortal<Services>();
    const std::lock_guard lock(services.mutex);
    const auto found = services.byInterface.find(interface);
    return found == services.byInterface.end() ? nullptr : found->second;
}

void detail::reportMissing(std::string_view interface) {
    VEK_FATAL("No service is installed for %s",
              boost::core::demangle(std::string(interface).c_str()).c_str());
}

void uninstallAll() {
    ServiceMap released;
    auto& services = immortal<Services>();
    const std::lock_guard lock(services.mutex);
    services.byInterface.swap(released);
}

}  // namespace vek::platform
