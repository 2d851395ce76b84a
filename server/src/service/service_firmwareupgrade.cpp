// The start of a firmware upgrade: the firmware is prepared, and checked against the engine.

#include <boost/filesystem/operations.hpp>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/connector/firmware.h"
#include "vek/platform/paths.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

namespace fs = boost::filesystem;
using vorn::FWVersioning;
using xtmi::ProgressIndicator;
using xtmi::SwdlState;

/// Whether `path` is `folder` or lies below it, as it is written or where its links lead.
bool liesWithin(const std::string& path, const std::string& folder) {
    const fs::path native = fs::absolute(platform::nativePath(path));
    const fs::path outer = platform::nativePath(folder);
    boost::system::error_code missing;
    for (fs::path step : {native.lexically_normal(), fs::weakly_canonical(native)}) {
        for (; step.has_relative_path(); step = step.parent_path()) {
            if (fs::equivalent(step, outer, missing)) {
                return true;
            }
        }
    }
    return false;
}

/// Whether the temporary folder now holds the firmware of `source`, and nothing else.
bool copyToTemporaryFolder(const std::string& source, const std::list<std::string>& extensions) {
    if (liesWithin(source, temporaryFirmwareFolder)) {
        VEK_TRACE("ERROR: [%s] lies within the temporary firmware folder", source.c_str());
        return false;
    }
    removeDir(temporaryFirmwareFolder);
    create(temporaryFirmwareFolder);
    const bool emptied = !findAnyEntry(temporaryFirmwareFolder);
    return emptied && flattenAndCopyDirectory(source, temporaryFirmwareFolder) &&
           findAnyEntry(temporaryFirmwareFolder) && checkExtensions(temporaryFirmwareFolder, extensions);
}

}  // namespace

void Service::startUpgrade() {
    dispatch([this](InnerData& data) {
        VEK_TRACE("");
        data.upgrade.requestUpgrade();
        prepareFirmware(data.upgrade.firmwareFilesDirectory, xtmi::SwdlUpgradeType::differentFiles);
        if (data.upgrade.isPrepared()) {
            forceSwdlUnconditional();
        }
    });
}

void Service::stopUpgrade() {
    dispatch([](InnerData& data) {
        VEK_TRACE("");
        data.upgrade.withdrawUpgrade();
        data.upgrade.modulesBeforeUpgrade.clear();
    });
}

void Service::prepareFirmware(const std::string& folder, xtmi::SwdlUpgradeType type) {
    dispatch([this, folder, type](InnerData& data) {
        UpgradeData& upgrade = data.upgrade;
        if (upgrade.isTransferRunning()) {
            reportRawText("KORVAlight: Firmware transfer in progress: request to prepare firmware ignored");
            return;
        }
        if (upgrade.isWithdrawnBy(folder)) {
            upgrade.modulesMissingAfterUpgrade.clear();
            upgrade.withdrawUpgrade();
        }
        upgrade.upgradeStartTime = 0;
        upgrade.upgradeType = type;

        const std::string source = folder.empty() ? upgrade.firmwareFilesDirectory : folder;
        if (!folder.empty()) {
            FWVersioning::setVQDTGMNAME(getProductName());
        }
        upgrade.firmwareName = platform::lastComponent(source);

        reportSwdlState(SwdlState::preparing, folder, ProgressIndicator::inProgress);
        const auto copy = [&] { return copyToTemporaryFolder(source, data.firmwareExtensions); };
        if (attempt(copy, trace::CallSite("Service::prepareFirmware"))) {
            reportSwdlState(SwdlState::preparing, folder, ProgressIndicator::succeeded);
        } else {
            abandonUpgrade(SwdlState::preparing, folder);
        }
    });
}

void Service::forceSwdlUnconditional() {
    dispatch([this](InnerData& /*data*/) { requestEngineFirmwareInfo("forceSwdlUnconditional"); });
}

void Service::checkEngineModeAndStartFirmwareUpgradeIfRequired() {
    post([this](InnerData& /*data*/) {
        requestEngineFirmwareInfo("checkEngineModeAndStartFirmwareUpgradeIfRequired");
    });
}

void Service::requestEngineFirmwareInfo(const std::string& operation) {
    const UpgradeData& upgrade = inner_.get().upgrade;
    const bool prepared = upgrade.isPrepared();
    if (!requestInfo(operation, &Service::engineFirmwareInfoReceived, prepared) && prepared) {
        abandonUpgrade(SwdlState::preparing, upgrade.firmwareName);
    }
}

void Service::engineFirmwareInfoReceived(bool askedWhilePrepared, const std::string& info) {
    const DownloadMode mode = getDownloadMode(info);
    const UpgradeData& upgrade = inner_.get().upgrade;
    if (mode == DownloadMode::none) {
        // The engine announces the mode on its console, which leads here again. A cycle that has ended
        // since it asked leaves the engine as it is.
        if (!askedWhilePrepared || upgrade.isPrepared()) {
            IXtmsHalvoConnector::getConnector()->firmware().enterDownloadMode();
        }
        return;
    }
    setDownloadMode(mode);

    if (!upgrade.isPrepared()) {
        return;
    }
    FWVersioning::parseZARPInfoTable(info, upgrade.modulesMissingAfterUpgrade);
    if (upgrade.upgradeType != xtmi::SwdlUpgradeType::unconditional && !checkTargetName()) {
        return;
    }
    const bool checked = succeeds([] {
        const auto files = platform::listFolder(temporaryFirmwareFolder);
        FWVersioning::assignFilesToZARPModules({files.begin(), files.end()});
        FWVersioning::checkVersions();
    });
    if (checked) {
        startFirmwareTransfer();
    } else {
        abandonUpgrade(SwdlState::preparing, upgrade.firmwareName);
    }
}

bool Service::checkTargetName() {
    const std::string target = FWVersioning::getZARPTGMNAME();
    const std::string supplied = inner_.get().upgrade.firmwareName;
    const std::string opening = "KORVAlight: Reported targetname " + target;
    if (target != supplied) {
        reportRawText(opening + " does not match supplied firmware (" + supplied + "): upgrade ABORTED");
        abandonUpgrade(SwdlState::preparing, target);
        return false;
    }
    reportRawText(opening + " matches supplied firmware (" + supplied + "): continue with upgrade");
    return true;
}

}  // namespace vek::dvcprx::xtms_halvo
