#include "host/sampledata.h"

#include <filesystem>

#include <boost/filesystem/operations.hpp>

#include "simulator/memory.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/paths.h"

namespace vek::host {
namespace {

namespace fs = boost::filesystem;

void layWornParts() {
    simulator::Memory().setNumber("counter process PrimaryCleaningWebCounter", 48'250);
}

}  // namespace

void layEngineSettings(const fs::path& engineSettings) {
    const fs::path destination = platform::nativePath(platform::engineSettingsFile);
    fs::create_directories(destination.parent_path());
    // Boost 1.74 cannot copy a file from one file system to another.
    std::filesystem::copy_file(engineSettings.string(), destination.string());
}

void laySampleData(const fs::path& engineSettings) {
    layEngineSettings(engineSettings);
    layWornParts();
}

}  // namespace vek::host
