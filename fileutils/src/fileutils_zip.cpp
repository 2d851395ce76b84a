/*
 * Packs a folder into an archive and unpacks archives, with or without a password, through the
 * infozip library. Both ways of unpacking end in keepIfUnpacked, which turns the library's result
 * into a bool and clears away what a failed run left behind. Packing returns nothing and reports
 * failure by an assertion.
 */
#include "fileutils/src/fileutils.h"
#include "vek/assertion.h"
#include "vek/infozip.h"
#include "vek/platform/files.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

namespace infozip = proglibs::infozip;

constexpr bool overwrite = true;

// On failure the whole destination goes, with whatever it held before the call, so give unzip a
// folder whose earlier contents can be lost.
bool keepIfUnpacked(int result, const std::string& destination) {
    // The unpacker may have failed before it made the destination, which then is not there to remove.
    if (result != infozip::zip_ok && platform::kindOf(destination) != platform::EntryKind::none) {
        removeNode(destination);
    }
    return result == infozip::zip_ok;
}

}  // namespace

bool unzip(const std::string& archive, const std::string& destination) {
    VEK_TRACE("Unzipping file [%s]", archive.c_str());
    const auto unpacker = infozip::IInfoUnzip::CreateInfoUnZipPtr();
    return keepIfUnpacked(unpacker->unzip(archive, destination, overwrite), destination);
}

bool unzipEncrypted(const std::string& archive, const std::string& destination, const std::string& password) {
    // Old contents go first, so that afterwards the folder holds only what came from this archive.
    removeDir(destination);
    VEK_TRACE("Unzipping file [%s]", archive.c_str());
    try {
        const bool created = platform::makeFolders(destination);
        // Both a false result and a FileError end the call before the unpacker is created.
        if (!VEK_ASSERT(created, "Unable to create temp directory")) {
            return false;
        }
    } catch (const platform::FileError& error) {
        VEK_ASSERTION_FAILED(std::string("Unable to create temp directory: ") + error.what());
        return false;
    }
    const auto unpacker = infozip::IInfoUnzip::CreateInfoUnZipPtr();
    return keepIfUnpacked(unpacker->unzip(archive, destination, password, overwrite), destination);
}

void zip(const std::string& folder, const std::string& archive) {
    const auto packer = infozip::IInfoZip::CreateInfoZipPtr();
    const auto job = infozip::IzipJob::CreateZipJobPtr("", "", "", "", true, true);
    job->setArchiveFile(archive);
    // Only the folder's direct entries are added by name here.
    for (const auto& name : platform::listFolder(folder)) {
        job->addEntry(folder + '/' + name);
    }
    const int retcode = packer->run(job);
    // Only zip_failed trips the assertion; other codes pass without notice.
    VEK_ASSERT(retcode != infozip::zip_failed, "Create zip file failed");
}

}  // namespace vek::dvcprx::xtms_halvo
