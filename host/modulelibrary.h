#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

#include "vek/mosk.h"

namespace vek::host {

/// The module's library, loaded into the process.
class ModuleLibrary {
public:
    /// Throws `Failure` if the file is not the module.
    explicit ModuleLibrary(const boost::filesystem::path& file);
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    iface::mosk::IModule& module() const { return *module_; }

    /// Stops the workers, has the platform let go of the module, and takes the library out of the process;
    /// throws `Failure` if it stays. Nobody else may still hold anything of the module, the engine included.
    /// That cannot be known on a way out by exception, so the destructor leaves the library loaded.
    void unload();

private:
    const std::string file_;
    void* handle_;
    iface::mosk::IModule* module_ = nullptr;
};

}  // namespace vek::host
