// Formatting the engine's hard disk.

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/platform/paths.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::EngineFormatPartitionType;

constexpr const char* formatName = "format";

/// The path of the disk format file in the product's firmware bundle. If there is none, a fatal entry says
/// why and the path is empty.
std::string findFormatFile(const std::string& product) {
    const std::string bundle = attempt([&] { return findFolderFuzzy(firmwareFolder, product); });
    VEK_TRACE("Firmware bundle directory=%s]", bundle.c_str());
    if (bundle.empty()) {
        VEK_FATAL("Invalid engine firmware present on controller");
        return {};
    }
    const std::string file = findFileFuzzy(bundle, "HDFormat.ift");
    if (file.empty()) {
        VEK_FATAL("Could not locate *HDFormat.ift file");
        return {};
    }
    return platform::joinPath(bundle, file);
}

}  // namespace

void Service::formatEngineHardDiskDrive(EngineFormatPartitionType partition) {
    const bool known = partition == EngineFormatPartitionType::bootDevice ||
                       partition == EngineFormatPartitionType::wholeDisk;
    if (!known) {
        VEK_FATAL("Unknown partition for formatEngineHardDiskDrive");
        return;
    }
    requestDataRun({xtmi::EngineDataType::format, partition});
}

void Service::startFormat(EngineFormatPartitionType partition) {
    reportEngineDataProgress(xtmi::EngineDataType::format, formatName, xtmi::ProgressIndicator::inProgress,
                             xtmi::ProgressIndicator::inProgress);
    const auto zarp = inner_.get().zarpClient;
    if (!zarp) {
        formatFinished(false);
        return;
    }

    const auto reply = statusReply(formatName, &Service::formatFinished);
    if (partition == EngineFormatPartitionType::bootDevice) {
        zarp->formatPartition("HDDFormatBOOTDEV", reply);
    } else if (const std::string formatFile = findFormatFile(getProductName()); !formatFile.empty()) {
        zarp->formatDisk(formatFile, reply);
    } else {
        formatFinished(false);
    }
}

void Service::formatFinished(bool ok) {
    endDataRun("FORMAT", ok);
}

}  // namespace vek::dvcprx::xtms_halvo
