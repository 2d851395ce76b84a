#include "host/sampledata.h"

#include <filesystem>
#include <numeric>

#include <boost/filesystem/operations.hpp>

#include "host/samplefirmware.h"
#include "simulator/memory.h"
#include "simulator/zarp.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/files.h"

namespace vek::host {
namespace {

namespace fs = boost::filesystem;

void layWornParts() {
    simulator::Memory().setNumber("counter process PrimaryCleaningWebCounter", 48'250);
}

/// `size` bytes in which all values occur.
void layDataFile(const fs::path& folder, const char* name, std::size_t size) {
    std::string contents(size, '\0');
    std::iota(contents.begin(), contents.end(), size);
    platform::makeFolders(folder.string());
    platform::File((folder / name).string(), platform::File::Mode::write).write(contents);
}

/// The data of the normal mode is backed up already, so that there is something to restore from the start.
void layEngineData() {
    for (const fs::path& folder :
         {simulator::Zarp::dataFolder(false), platform::nativePath(R"(C:\vek\repro\enginebackup\normal)")}) {
        layDataFile(folder, "adjustments.dat", 48'000);
        layDataFile(folder, "counters.dat", 1'500);
        layDataFile(folder, "media catalogue.dat", 210'000);
    }
    layDataFile(simulator::Zarp::dataFolder(true), "boot.dat", 4'000);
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
    layFirmwareBundle();
    layEngineData();
    platform::makeFolders(R"(G:\engine_reports)");
}

}  // namespace vek::host
