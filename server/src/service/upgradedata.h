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
/// follow the installation on its console until an engine event ends the cycle.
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

    /// Whether firmware lies ready and waits for the check against the engine.
    bool isPrepared() const { return swdlBusy && swdlState == xtmi::SwdlState::preparing; }
};

}  // namespace vek::dvcprx::xtms_halvo
