/*
 * Loads the module's shared library, obtains the module through its entry point, and later
 * verifies that the library has left the process.
 */
#include "host/modulelibrary.h"

#include <dlfcn.h>
#include <utility>

#include "host/failure.h"
#include "vek/platform/workers.h"
#include "vek/xtmi/xtmi.h"

namespace vek::host {

ModuleLibrary::ModuleLibrary(const boost::filesystem::path& file)
    : file_(file.string()), handle_(dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        throw Failure(dlerror());
    }
    // Without the entry point module_ stays null, so both a missing symbol and a refused request
    // end in the same Failure.
    if (void* const entryPoint = dlsym(handle_, iface::mosk::entryPointName)) {
        module_ = reinterpret_cast<iface::mosk::EntryPoint*>(entryPoint)("XTMS_SERVER Module");
    }
    if (module_ == nullptr) {
        throw Failure(file_ + " does not hold the module");
    }
}

void ModuleLibrary::unload() {
    // The workers must stop while the library's code is still mapped.
    platform::stopActiveObjects();
    iface::xtmi::IXtmi::UnregisterServer();
    module_ = nullptr;
    dlclose(std::exchange(handle_, nullptr));

    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still there. That handle
    // counts as another reference, so it is closed again.
    if (void* const stillThere = dlopen(file_.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(stillThere);
        throw Failure(file_ + " is still in the process");
    }
}

}  // namespace vek::host
