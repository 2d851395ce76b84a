#include "vek/mosk.h"

#include <map>
#include <mutex>

#include "immortal.h"
#include "vek/platform/services.h"

namespace vek::iface::mosk {
namespace {

struct Modules {
    std::mutex mutex;
    std::map<std::string, IModule*> byName;
};

}  // namespace

IModule* Module::GetModule(const std::string& name) {
    auto& modules = platform::immortal<Modules>();
    const std::lock_guard lock(modules.mutex);
    const auto found = modules.byName.find(name);
    return found == modules.byName.end() ? nullptr : found->second;
}

Module::Module(std::string name) : name_(std::move(name)) {
    auto& modules = platform::immortal<Modules>();
    const std::lock_guard lock(modules.mutex);
    modules.byName[name_] = this;
}

Module::~Module() {
    auto& modules = platform::immortal<Modules>();
    const std::lock_guard lock(modules.mutex);
    std::erase_if(modules.byName, [this](const auto& entry) { return entry.second == this; });
}

void Module::confirm(Step step) const {
    if (const auto host = platform::installed<IModuleHost>()) {
        host->stepConfirmed(name_, step);
    }
}

}  // namespace vek::iface::mosk
