// Unpacking the firmware bundle that has arrived on the controller, and tabling its versions.

#include <vector>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "fileutils/src/stagedfolder.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/platform/files.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using platform::joinPath;

struct Archive {
    const char* name;
    const char* part;
    /// Whether it takes the place of the firmware that is there; otherwise it adds to it.
    bool replaces;
};

constexpr Archive gplArchive{"HalvoEngineFirmware.zip", "GPL", true};
constexpr Archive nonGplArchive{"VekEngineFirmware.zip", "Non GPL", false};

bool copyTree(const std::string& from, const std::string& to) {
    for (const auto& name : platform::listFolder(from)) {
        const std::string entry = joinPath(from, name);
        bool copied = false;
        if (platform::kindOf(entry) == platform::EntryKind::folder && !platform::isLink(entry)) {
            copied = platform::makeFolder(joinPath(to, name)) && copyTree(entry, joinPath(to, name));
        } else {
            copied = copyFile(name, from, to);
        }
        if (!copied) {
            return false;
        }
    }
    return true;
}

/// Changes the firmware folder by all of the archives or, after a fatal entry, by none.
bool unpackTogether(const std::vector<Archive>& archives) {
    const Archive* current = &archives.front();
    const bool unpacked = attempt([&] {
        StagedFolder firmware(firmwareFolder);
        const bool keepsFiles =
            !current->replaces && platform::kindOf(firmwareFolder) == platform::EntryKind::folder;
        if (keepsFiles && !copyTree(firmwareFolder, firmware.path())) {
            return false;
        }
        for (const Archive& archive : archives) {
            current = &archive;
            if (!unzip(joinPath(swdlFolder, archive.name), firmware.path())) {
                return false;
            }
        }
        firmware.commit();
        return true;
    });
    if (!unpacked) {
        VEK_FATAL_FOR("vek::dvcprx::xtms_halvo::Service::unzipFirmware",
                      "Unzipping engine firmware (%s part) failed", current->part);
    }
    return unpacked;
}

/// Left on its own, an archive that replaces would wipe the files of the one after it at the next start. So
/// an archive goes only when those before it are gone for good.
void removeInOrder(const std::vector<Archive>& archives) {
    for (const Archive& archive : archives) {
        const std::string path = joinPath(swdlFolder, archive.name);
        removeNode(path);
        platform::syncEntry(swdlFolder);
        if (platform::kindOf(path) != platform::EntryKind::none) {
            return;
        }
    }
}

/// Throws rather than take an archive for absent, which would part it from the other.
std::vector<Archive> findArchives() {
    std::vector<Archive> archives;
    for (const Archive& archive : {gplArchive, nonGplArchive}) {
        if (holdsEntry(swdlFolder, archive.name)) {
            archives.push_back(archive);
        }
    }
    return archives;
}

void unpackArchives() {
    attempt([] { StagedFolder::recover(firmwareFolder); });
    if (const auto archives = attempt(findArchives); !archives.empty() && unpackTogether(archives)) {
        attempt([&] { removeInOrder(archives); });
    }
}

}  // namespace

void Service::unzipFirmware() {
    dispatch([this](InnerData& data) {
        VEK_TRACE("");
        unpackArchives();

        UpgradeData& upgrade = data.upgrade;
        upgrade.noteFirmwarePresent(false);
        if (!existsDir(firmwareFolder)) {
            VEK_TRACE_AT(1, "No engine firmware present on controller");
            return;
        }

        const std::string product = getProductName();
        if (product.empty()) {
            VEK_FATAL("No automatic firmware upgrade supported for this product!");
        }
        const auto tableFirmware = [&] {
            const std::string bundle = findFolderFuzzy(firmwareFolder, product);
            VEK_TRACE("Firmware bundle directory=%s]", bundle.c_str());
            if (bundle.empty()) {
                return false;
            }
            upgrade.firmwareFilesDirectory = findFolderFuzzy(bundle, product);
            VEK_TRACE("Firmware files directory=%s]", upgrade.firmwareFilesDirectory.c_str());
            if (upgrade.firmwareFilesDirectory.empty()) {
                return false;
            }
            vorn::FWVersioning::buildVQDVersionTable(buildFileList(upgrade.firmwareFilesDirectory), product);
            return true;
        };
        upgrade.noteFirmwarePresent(attempt(tableFirmware, trace::CallSite("Service::unzipFirmware")));
        if (!upgrade.isFirmwarePresent()) {
            VEK_FATAL("Invalid engine firmware present on controller");
        }
    });
}

std::list<std::string> Service::buildFileList(const std::string& folder) {
    std::list<std::string> names;
    for (const auto& name : platform::listFolder(folder)) {
        VEK_TRACE("FW file: %s", name.c_str());
        names.push_back(name);
    }
    return names;
}

}  // namespace vek::dvcprx::xtms_halvo
