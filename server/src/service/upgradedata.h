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
/// | phase             | swdlBusy_ | swdlState_             | transferRunning_ | resetSinceTransferStart_ |
/// |-------------------|-----------|------------------------|------------------|--------------------------|
/// | idle              | false     | the last one reported  | false            | -                        |
/// | prepared          | true      | preparing              | false            | -                        |
/// | transfer          | true      | preparing (its list),  | true             | false                    |
/// |                   |           | starting, transferring |                  |                          |
/// | orphaned transfer | false     | preparing, starting,   | true             | false                    |
/// |                   |           | transferring           |                  |                          |
/// | spoiled transfer  | false     | preparing, starting,   | true             | true                     |
/// |                   |           | transferring           |                  |                          |
/// | installation      | true      | what the console tells | false, or true   | -                        |
///
/// - idle: before the first cycle, and after one has ended or failed.
/// - prepared: from `prepareFirmware`, which copies the firmware into the temporary folder and checks it,
///   until the engine's check of it passes. The engine may have to be put into download mode for that.
/// - transfer: from the making of the upgrade list, which the state still calls preparing, to the reply to
///   the request after the last file, which leads on to the installation.
/// - orphaned transfer: an engine message or the engine's start-up has ended the cycle while a request was
///   out. The transfer goes on, and is busy again at its next report.
/// - spoiled transfer: the engine was reset while a request was out, and has lost what was sent before. The
///   next reply ends the transfer as failed.
/// - installation: the engine installs and restarts, in the states of its console (installing,
///   awaitingResetKey, restarting, awaitingPowerSwitch). A console line of such a state makes any phase
///   busy in that state, and `restartEngine` makes a busy one restarting. A transfer that the console
///   speaks in runs on until its last reply.
///
/// A failure goes back to idle. So do an engine message, an engine reset and `resetEngine` in a busy phase,
/// the engine's start-up in one past the preparation, and the power switch when it is awaited; in a
/// transfer, they leave it orphaned, or spoiled by a reset.
///
/// Only the moves below write the flags, each from one row to another; the firmware code asks the
/// predicates. Across cycles, `upgradeRequested_` holds from `startUpgrade` until `stopUpgrade` or the
/// preparation of other firmware, `bootromErrorSeen_` from the console's first boot-ROM error on, and
/// `downloadMode_` is the one that the engine last reported.
class UpgradeData {
public:
    // Moves of the cycle

    /// A report of a cycle that goes on: busy, in `state`. It makes any phase prepared by `preparing`, a
    /// running transfer busy again by `starting` or `transferring`, and the installation by a console state.
    void report(xtmi::SwdlState state) {
        swdlBusy_ = true;
        swdlState_ = state;
    }
    /// From prepared to transfer, which the engine has not yet been reset in.
    void startTransfer() {
        transferRunning_ = true;
        resetSinceTransferStart_ = false;
    }
    /// From transfer to the installation, busy in `next`, at the reply to the request after the last file.
    void endTransfer(xtmi::SwdlState next) {
        transferRunning_ = false;
        report(next);
    }
    /// To idle in the state last reported, or from a transfer to an orphaned one.
    void endCycle() { swdlBusy_ = false; }
    /// To idle in `state`, where the cycle failed. A transfer ends with it.
    void fail(xtmi::SwdlState state) {
        transferRunning_ = false;
        swdlBusy_ = false;
        swdlState_ = state;
    }
    /// The engine was reset, which ends the cycle: to idle, or from a transfer to a spoiled one.
    void engineReset() {
        swdlBusy_ = false;
        resetSinceTransferStart_ = true;
    }
    /// To idle with no transfer, once no answer to one will be heard.
    void release() {
        transferRunning_ = false;
        swdlBusy_ = false;
    }

    // Across cycles

    void requestUpgrade() { upgradeRequested_ = true; }
    void withdrawUpgrade() { upgradeRequested_ = false; }
    void noteBootromError() { bootromErrorSeen_ = true; }
    void noteDownloadMode(DownloadMode mode) { downloadMode_ = mode; }
    /// Whether the bundle's files for this product were found and tabled, when it was last unpacked.
    void noteFirmwarePresent(bool present) { firmwarePresent_ = present; }

    // Predicates

    /// Whether the cycle is under way: prepared, in its transfer or in its installation.
    bool isBusy() const { return swdlBusy_; }
    /// The state last reported.
    xtmi::SwdlState state() const { return swdlState_; }
    /// Whether firmware lies ready and waits for the check against the engine. Only then does `startUpgrade`
    /// ask for the check, and only then does the check lead on to the transfer. A check asked for while
    /// firmware was ready, and answered once it is not, leaves the engine out of download mode.
    bool isPrepared() const { return swdlBusy_ && swdlState_ == xtmi::SwdlState::preparing; }
    /// Whether the cycle is in its transfer or its installation, so that the engine's start-up ends it.
    bool isPastPreparation() const { return swdlBusy_ && swdlState_ != xtmi::SwdlState::preparing; }
    /// Whether the engine's download shell runs in a busy cycle, so that its console tells of each file.
    bool isInstalling() const { return swdlBusy_ && swdlState_ == xtmi::SwdlState::installing; }
    /// Whether the engine waits for the operator's power switch, which ends the cycle, busy or not.
    bool awaitsPowerSwitch() const { return swdlState_ == xtmi::SwdlState::awaitingPowerSwitch; }

    /// Whether a transfer runs, orphaned and spoiled ones included, so that no other firmware may be
    /// prepared.
    bool isTransferRunning() const { return transferRunning_; }
    /// Whether the engine has lost what the running transfer sent it.
    bool isTransferSpoiled() const { return resetSinceTransferStart_; }
    /// Whether the engine's safe mode is the operator's doing, not an error's, so that the operator restarts
    /// it.
    bool isInSafeModeByHand() const { return downloadMode_ == DownloadMode::safe && !bootromErrorSeen_; }

    bool isUpgradeRequested() const { return upgradeRequested_; }
    /// Whether preparing the firmware of `folder` withdraws the requested upgrade, which is from the bundle.
    bool isWithdrawnBy(const std::string& folder) const {
        return upgradeRequested_ && folder != firmwareFilesDirectory;
    }
    bool isFirmwarePresent() const { return firmwarePresent_; }

    // The bundle on the controller
    /// The bundle's folder of files for this product.
    std::string firmwareFilesDirectory;

    // Across cycles
    /// What the engine last reported while none was asked for.
    std::list<ReportedModule> modulesBeforeUpgrade;
    std::list<std::string> modulesMissingAfterUpgrade;

    // The cycle
    xtmi::SwdlUpgradeType upgradeType = xtmi::SwdlUpgradeType::unconditional;
    /// The name of the folder that the firmware came from, which should be the engine's target name.
    std::string firmwareName;
    /// In seconds of uptime; 0 until the transfer starts.
    std::uint64_t upgradeStartTime = 0;
    /// The estimate, in seconds.
    std::int32_t upgradeDuration = 0;

    // The transfer
    std::list<UpgradeItem> upgradeList;
    std::list<UpgradeItem>::const_iterator transferPosition;
    std::map<std::string, std::int64_t> moduleTransferSizes;
    std::string currentModule;

private:
    bool firmwarePresent_ = false;
    /// An upgrade from the bundle was asked for, and not withdrawn.
    bool upgradeRequested_ = false;
    DownloadMode downloadMode_ = DownloadMode::none;
    bool bootromErrorSeen_ = false;

    // The columns of the table
    bool swdlBusy_ = false;
    xtmi::SwdlState swdlState_ = xtmi::SwdlState::preparing;
    /// From its start to its last reply, which after a reset of the engine is the next one. Other engine
    /// events may end the cycle meanwhile, but not the transfer.
    bool transferRunning_ = false;
    bool resetSinceTransferStart_ = false;
};

}  // namespace vek::dvcprx::xtms_halvo
