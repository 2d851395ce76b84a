// Choosing the files of a firmware upgrade, sending them one at a time, and restarting the engine.

#include <algorithm>
#include <cinttypes>
#include <limits>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/connector/firmware.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/files.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using vorn::FWVersioning;
using xtmi::ProgressIndicator;
using xtmi::SwdlState;
using xtmi::SwdlUpgradeType;

/// Stands for all modules that the engine does not report.
constexpr const char* unknownModule = "__UNKNOWN__";

// The time estimate. Rates are in bytes per second. A module with a hyphen in its name belongs to an option,
// which the engine writes over a slow link.
constexpr std::int64_t firstStepSeconds = 268;
constexpr std::int64_t transferRate = 2'600'000;
constexpr std::int64_t engineWriteRate = 1'173'973;
constexpr std::int64_t optionStartSeconds = 20;
constexpr std::int64_t optionWriteRate = 1'800;
constexpr std::int64_t stackerWriteRate = 3'545;

std::int64_t secondsToWrite(const std::string& module, std::int64_t bytes) {
    if (module.find('-') == std::string::npos) {
        return bytes / engineWriteRate;
    }
    const bool ofStacker =
        module.find(platform::engineSettings()->firmware.stackerModulePrefix) != std::string::npos;
    return optionStartSeconds + bytes / (ofStacker ? stackerWriteRate : optionWriteRate);
}

bool sendsEveryFile(SwdlUpgradeType type) {
    return type == SwdlUpgradeType::unconditional || type == SwdlUpgradeType::allFiles;
}

std::string temporaryPath(const std::string& fileName) {
    return platform::joinPath(temporaryFirmwareFolder, fileName);
}

std::string moduleHeading(const std::string& module) {
    if (module == unknownModule) {
        return "KORVAlight: Checking files for unknown modules";
    }
    const auto versions = FWVersioning::getZARPModuleVersions(module);
    return "KORVAlight: Checking files for module " + module +
           ", installed version(s): " + (versions.empty() ? "None" : toText(versions));
}

}  // namespace

void Service::startFirmwareTransfer() {
    UpgradeData& upgrade = inner_.get().upgrade;
    if (!upgrade.isPrepared()) {
        return;
    }
    upgrade.startTransfer();
    upgrade.upgradeStartTime = 0;
    if (!succeeds([this] { determineUpgradeList(); })) {
        abandonUpgrade(SwdlState::preparing, upgrade.firmwareName);
        return;
    }
    upgrade.upgradeDuration = determineUpgradeTime();
    upgrade.upgradeStartTime = getUptimeSeconds();
    if (reportTransferStep(SwdlState::starting)) {
        startTransferFirmwareFiles();
    }
}

void Service::determineUpgradeList() {
    VEK_TRACE("");
    UpgradeData& upgrade = inner_.get().upgrade;
    upgrade.upgradeList.clear();
    upgrade.moduleTransferSizes.clear();

    const bool everyFile = sendsEveryFile(upgrade.upgradeType);
    const auto add = [&](UpgradeItem item) {
        item.size = static_cast<std::int64_t>(platform::fileSize(temporaryPath(item.fileName)));
        if (everyFile || item.different) {
            upgrade.moduleTransferSizes[item.moduleName] += item.size;
        }
        upgrade.upgradeList.push_back(std::move(item));
    };

    if (everyFile) {
        upgrade.moduleTransferSizes[unknownModule] = 0;
    }
    for (const auto& name : FWVersioning::getUnknownFiles()) {
        if (everyFile) {
            add({.fileName = name, .moduleName = unknownModule});
        } else {
            reportRawText("KORVAlight: Skipping file " + name +
                          " Reason: Associated module not reported present");
            removeNode(temporaryPath(name));
        }
    }

    const bool knownType = everyFile || upgrade.upgradeType == SwdlUpgradeType::differentFiles;
    const auto reportedModules = FWVersioning::getZARPModules();
    for (const auto& module : reportedModules) {
        // The engine may report a module on more than one line.
        const bool firstMention = upgrade.moduleTransferSizes.try_emplace(module, 0).second;
        if (firstMention && knownType) {
            const auto currentModuleFiles = FWVersioning::getZARPModuleFiles(module);
            for (const auto& file : currentModuleFiles) {
                add({file.fileName, file.different, file.knownVersion, module});
            }
        }
    }
}

std::int32_t Service::determineUpgradeTime() {
    VEK_TRACE("");
    std::int64_t transferSize = 0;
    std::int64_t writeSeconds = 0;
    for (const auto& [module, size] : inner_.get().upgrade.moduleTransferSizes) {
        transferSize += size;
        writeSeconds += secondsToWrite(module, size);
    }
    const std::int64_t transferSeconds = transferSize / transferRate;
    VEK_TRACE("Step2Time=%" PRId64 " TransferSize=%" PRId64 "]", transferSeconds, transferSize);
    VEK_TRACE("Step3Time=%" PRId64 "]", writeSeconds);
    VEK_TRACE("Step1Time=%" PRId64 "]", firstStepSeconds);
    return static_cast<std::int32_t>(std::min<std::int64_t>(firstStepSeconds + transferSeconds + writeSeconds,
                                                            std::numeric_limits<std::int32_t>::max()));
}

void Service::startTransferFirmwareFiles() {
    VEK_TRACE("");
    UpgradeData& upgrade = inner_.get().upgrade;
    upgrade.currentModule.clear();
    upgrade.transferPosition = upgrade.upgradeList.begin();
    transferFirmwareFiles();
}

void Service::transferFirmwareFiles() {
    VEK_TRACE("");
    InnerData& data = inner_.get();
    UpgradeData& upgrade = data.upgrade;
    const SwdlUpgradeType type = upgrade.upgradeType;

    for (; upgrade.transferPosition != upgrade.upgradeList.end(); ++upgrade.transferPosition) {
        const UpgradeItem& item = *upgrade.transferPosition;
        const std::string path = temporaryPath(item.fileName);
        if (item.moduleName != upgrade.currentModule) {
            upgrade.currentModule = item.moduleName;
            if (type != SwdlUpgradeType::unconditional) {
                reportRawText(moduleHeading(item.moduleName));
            }
        }
        if (type == SwdlUpgradeType::allFiles && !item.knownVersion) {
            reportRawText("KORVAlight: WARNING: Copying unknown version of " + item.fileName + " to engine");
        }

        if (sendsEveryFile(type) || item.different) {
            VEK_TRACE("Transfer %s", path.c_str());
            if (reportTransferStep(SwdlState::transferring, path, ProgressIndicator::inProgress)) {
                data.zarpClient->transferFirmwareFile(
                    path, statusReply(path, &Service::firmwareFileTransferred, path));
            }
            return;
        }
        reportRawText("KORVAlight: Skipping file " + item.fileName +
                      " reason: Same version present/not needed on engine");
        removeNode(path);
    }
    requestInfo("rebootEngine", &Service::rebootEngineInfoReceived);
}

bool Service::reportTransferStep(SwdlState state, const std::optional<std::string>& file,
                                 ProgressIndicator fileState) {
    const UpgradeData& upgrade = inner_.get().upgrade;
    if (!upgrade.isTransferSpoiled()) {
        reportSwdlState(state, file, fileState);
    }
    // Asked anew, since a client may reset the engine from its callback.
    if (upgrade.isTransferSpoiled()) {
        abandonUpgrade(state, file.value_or(upgrade.firmwareName));
        return false;
    }
    return true;
}

void Service::firmwareFileTransferred(const std::string& path, bool ok) {
    if (!ok) {
        abandonUpgrade(SwdlState::transferring, path);
        return;
    }
    removeNode(path);
    if (reportTransferStep(SwdlState::transferring, path, ProgressIndicator::succeeded)) {
        ++inner_.get().upgrade.transferPosition;
        transferFirmwareFiles();
    }
}

void Service::rebootEngineInfoReceived(const std::string& info) {
    if (const DownloadMode mode = getDownloadMode(info); mode != DownloadMode::none) {
        setDownloadMode(mode);
    }
    UpgradeData& upgrade = inner_.get().upgrade;
    if (upgrade.isTransferSpoiled()) {
        abandonUpgrade(SwdlState::transferring, upgrade.firmwareName);
        return;
    }
    // An engine that is in safe mode by the operator's hand, not by an error, is restarted by the operator.
    const bool byHand = upgrade.isInSafeModeByHand();
    upgrade.endTransfer(byHand ? SwdlState::awaitingResetKey : SwdlState::restarting);
    tellSwdlState();
    if (!byHand) {
        IXtmsHalvoConnector::getConnector()->firmware().restartEngine();
    }
}

}  // namespace vek::dvcprx::xtms_halvo
