#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "service/engineinfo.h"
#include "skeleton/namespaces.h"
#include "vek/xtmi/servicevalues.h"

namespace vek::dvcprx::xtms_halvo {

/// One file of an upgrade.
struct UpgradeItem {
    /// In the temporary firmware folder.
    std::string fileName;
    /// The engine does not carry this version.
    bool different = true;
    /// The bundle on the controller carries this version.
    bool knownVersion = false;
    std::string moduleName;
    std::int64_t size = 0;
};

/// A module that the engine reports. The engine's table holds every module that is expected of the model,
/// so one that the engine does not name at all is there too, without versions.
struct ReportedModule {
    std::string name;
    bool withVersions = false;
};

/// What the service knows of the firmware upgrade.
///
/// A cycle goes: prepare the firmware, check it against the engine, transfer it, restart the engine, and
/// follow the installation on its console until an engine event ends the cycle. Its phases, and what its
/// flags hold in each ("-" where nobody asks):
///
/// | phase              | swdlBusy | swdlState              | transferRunning | resetSinceTransferStart |
/// |--------------------|----------|------------------------|-----------------|-------------------------|
/// | idle               | false    | the last one reported  | false           | -                       |
/// | prepared           | true     | preparing              | false           | -                       |
/// | transfer           | true     | starting, transferring | true            | false                   |
/// | orphaned transfer  | false    | starting, transferring | true            | false                   |
/// | spoiled transfer   | false    | starting, transferring | true            | true                    |
/// | installation       | true     | what the console tells | false           | -                       |
///
/// - idle: before the first cycle, and after one has ended or failed.
/// - prepared: from `prepareFirmware`, which copies the firmware into the temporary folder and checks it,
///   until the engine's check of it passes. The engine may have to be put into download mode for that.
/// - transfer: from the upgrade list to the reply to the request after the last file, which leads on to
///   the installation.
/// - orphaned transfer: an engine message or the engine's start-up has ended the cycle while a request was
///   out. The transfer goes on, and is busy again at its next report.
/// - spoiled transfer: the engine was reset while a request was out, and has lost what was sent before. The
///   next reply ends the transfer as failed.
/// - installation: the engine installs and restarts, in the states of its console (installing,
///   awaitingResetKey, restarting, awaitingPowerSwitch). A console line of such a state makes any phase
///   busy in that state, and `restartEngine` makes a busy one restarting.
///
/// A failure goes back to idle. So do an engine message, an engine reset and `resetEngine` in a busy phase,
/// the engine's start-up in one past the preparation, and the power switch when it is awaited; in a
/// transfer, they leave it orphaned, or spoiled by a reset.
///
/// Across cycles, `upgradeRequested` holds from `startUpgrade` until `stopUpgrade` or the preparation of
/// other firmware, `bootromErrorSeen` from the console's first boot-ROM error on, and `downloadMode` is the
/// one that the engine last reported. The firmware code asks the predicates below, not the flags.
struct UpgradeData {
    // The bundle on the controller
    bool firmwarePresent = false;
    /// The bundle's folder of files for this product.
    std::string firmwareFilesDirectory;

    // Across cycles
    /// An upgrade from the bundle was asked for, and not withdrawn.
    bool upgradeRequested = false;
    /// What the engine last reported while none was asked for.
    std::list<ReportedModule> modulesBeforeUpgrade;
    std::list<std::string> modulesMissingAfterUpgrade;
    DownloadMode downloadMode = DownloadMode::none;
    bool bootromErrorSeen = false;

    // The cycle
    /// Set with `swdlState` by each report to the clients; cleared also by `resetEngine` and by the release
    /// of the clients.
    bool swdlBusy = false;
    xtmi::SwdlState swdlState = xtmi::SwdlState::preparing;
    xtmi::SwdlUpgradeType upgradeType = xtmi::SwdlUpgradeType::unconditional;
    /// The name of the folder that the firmware came from, which should be the engine's target name.
    std::string firmwareName;
    /// In seconds of uptime; 0 until the transfer starts.
    std::uint64_t upgradeStartTime = 0;
    /// The estimate, in seconds.
    std::int32_t upgradeDuration = 0;

    // The transfer
    /// From its start to its last reply, which after a reset of the engine is the next one. Other engine
    /// events may end the cycle meanwhile, but not the transfer.
    bool transferRunning = false;
    /// The engine was reset since the latest transfer started, and so has lost the files sent before.
    bool resetSinceTransferStart = false;
    std::list<UpgradeItem> upgradeList;
    std::list<UpgradeItem>::const_iterator transferPosition;
    std::map<std::string, std::int64_t> moduleTransferSizes;
    std::string currentModule;

    /// Whether the cycle is under way: prepared, in its transfer or in its installation.
    bool isBusy() const { return swdlBusy; }
    /// Whether firmware lies ready and waits for the check against the engine. Only then does `startUpgrade`
    /// ask for the check, and only then does the check lead on to the transfer. A check asked for while
    /// firmware was ready, and answered once it is not, leaves the engine out of download mode.
    bool isPrepared() const { return swdlBusy && swdlState == xtmi::SwdlState::preparing; }
    /// Whether the cycle is in its transfer or its installation, so that the engine's start-up ends it.
    bool isPastPreparation() const { return swdlBusy && swdlState != xtmi::SwdlState::preparing; }
    /// Whether the engine's download shell runs in a busy cycle, so that its console tells of each file.
    bool isInstalling() const { return swdlBusy && swdlState == xtmi::SwdlState::installing; }
    /// Whether the engine waits for the operator's power switch, which ends the cycle, busy or not.
    bool awaitsPowerSwitch() const { return swdlState == xtmi::SwdlState::awaitingPowerSwitch; }

    /// Whether a transfer runs, orphaned and spoiled ones included, so that no other firmware may be
    /// prepared.
    bool isTransferRunning() const { return transferRunning; }
    /// Whether the engine has lost what the running transfer sent it.
    bool isTransferSpoiled() const { return resetSinceTransferStart; }
    /// Whether the engine's safe mode is the operator's doing, not an error's, so that the operator restarts
    /// it.
    bool isInSafeModeByHand() const { return downloadMode == DownloadMode::safe && !bootromErrorSeen; }

    bool isUpgradeRequested() const { return upgradeRequested; }
    /// Whether preparing the firmware of `folder` withdraws the requested upgrade, which is from the bundle.
    bool isWithdrawnBy(const std::string& folder) const {
        return upgradeRequested && folder != firmwareFilesDirectory;
    }
};

}  // namespace vek::dvcprx::xtms_halvo
