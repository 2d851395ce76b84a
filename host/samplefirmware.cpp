/*
 * Builds zip archives of made-up firmware. layFirmwareBundle() names the files, packSample() gives
 * each its generated contents, and packArchive() writes them to a temporary folder, zips that and
 * removes it.
 */
#include "host/samplefirmware.h"

#include <initializer_list>

#include <boost/filesystem/operations.hpp>

#include "host/failure.h"
#include "vek/infozip.h"
#include "vek/platform/files.h"

namespace vek::host {
namespace {

namespace fs = boost::filesystem;
namespace infozip = proglibs::infozip;

/// The name, and then bytes of every value in an order that follows from it.
std::string sampleImage(const std::string& name) {
    constexpr std::size_t size = 24'000;
    std::string image = name;
    // Each new byte is an earlier one times 7, plus the number of full name lengths passed, cut to
    // eight bits. A name starting with R (82) gets 574 as its first new byte, which is stored as
    // 62. The added count keeps the pattern from simply repeating. The name must not be empty, as
    // its length is the divisor.
    for (std::size_t index = 0; image.size() < size; ++index) {
        image += static_cast<char>(image[index] * std::size_t{7} + index / name.size());
    }
    return image;
}

void packSample(const std::string& archive, std::initializer_list<std::string> paths) {
    std::map<std::string, std::string> files;
    for (const auto& path : paths) {
        // The path is both the place in the archive and the seed of the contents, so renaming a
        // file also changes its bytes.
        files["R617_sample/" + path] = sampleImage(path);
    }
    packArchive(platform::joinPath(R"(D:\vek\repro\swdl)", archive), files);
}

}  // namespace

void packArchive(const std::string& archive, const std::map<std::string, std::string>& files) {
    // The files are laid out beside the archive, in a folder called after it with ".files" added.
    // With no files the folder would not be made, and listing it below would throw.
    const fs::path folder = platform::nativePath(archive + ".files");
    for (const auto& [path, contents] : files) {
        fs::create_directories((folder / path).parent_path());
        platform::File((folder / path).string(), platform::File::Mode::write).write(contents);
    }

    const auto job = infozip::IzipJob::CreateZipJobPtr("", "", "", "", true, true);
    job->setArchiveFile(archive);
    // Only the top level is added, so for the samples the single entry is the R617_sample folder.
    for (const auto& entry : fs::directory_iterator(folder)) {
        job->addEntry(entry.path().string());
    }
    // The result is checked only after the folder is removed, so a failed packing does not leave
    // the folder behind.
    const int result = infozip::IInfoZip::CreateInfoZipPtr()->run(job);
    fs::remove_all(folder);
    if (result != infozip::zip_ok) {
        throw Failure("cannot pack " + archive);
    }
}

void layFirmwareBundle() {
    packSample("HalvoEngineFirmware.zip", {
                                              "R617/R617-XXxxV102-SYSMAIN.bin",   // newer
                                              "R617/COMMON-XXxxV102-SYSLIB.bin",  // goes with it
                                              "R617/R617-XXxxV100-FONTS.bin",
                                          });
    packSample("VekEngineFirmware.zip", {
                                            "R617HDFormat.ift",
                                            "R617/R617-USenV102-LANG.bin",  // newer
                                            "R617/R617-JPjaV102-LANG.bin",
                                            "R617/R617-XXxxV211-9F3C-PRINTCTL.bin",  // newer
                                            "R617/R617-XXxxV150-SCANCTL.bin", "R617/R617-XXxxV300-FUSER.bin",
                                            "R617/STK-XXxxV401-MAIN.bin",  // newer
                                            "R617/FIN-XXxxV100-MAIN.bin",  // for an option that is not fitted
                                        });
}

}  // namespace vek::host
