#include "vek/platform/library.h"

#include <dlfcn.h>

namespace vek::platform {

void* findEntryPoint(const char* libraryFileName, const char* name) {
    void* library = dlopen(libraryFileName, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return nullptr;
    }
    void* entryPoint = dlsym(library, name);
    dlclose(library);
    return entryPoint;
}

}  // namespace vek::platform
