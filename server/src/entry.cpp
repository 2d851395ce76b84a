#include <memory>
#include <string>

#include "core/server.h"
#include "vek/mosk.h"
#include "vek/platform/enginesettings.h"

namespace {

using vek::dvcprx::xtms_halvo::Server;

/// Made when the library is loaded, released when it is unloaded.
const std::shared_ptr<Server> server = [] {
    vek::platform::loadEngineSettings();
    return std::make_shared<Server>();
}();

}  // namespace

// Declared by its type, so that the compiler holds the definition to what hosts expect.
extern "C" vek::iface::mosk::EntryPoint GetMoskModule;

extern "C" vek::iface::mosk::IModule* GetMoskModule(const std::string& name) {
    return vek::iface::mosk::Module::GetModule(name);
}
