#pragma once

#include <atomic>
#include <map>
#include <string>

#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/connector/firmware.h"

namespace vek::simulator {

class Status;
class Zarp;

/// The firmware of an R617, and its boot ROM. A restart installs the files that ZARP has received since the
/// last restart or reset; from then on, also in later runs, the engine reports their versions.
///
/// The request lines, and what the engine does when it is told to fail one:
/// - "engine download mode": it reports an engine message.
/// - "engine restart": it prints a boot-ROM error, installs nothing, and comes up in safe download mode.
/// - "engine reset": nothing.
/// - "engine versions": it reports that they are not available.
class Firmware final : public IFirmwareConnector {
public:
    Firmware(Responder& responder, Memory& memory, Status& status, Zarp& zarp);

    void restartEngine() override;
    void resetEngine() override;
    void reportVersions() override;
    void enterDownloadMode() override;
    bool isManualFirmwareInstalled() override { return manualFirmware_; }

    void setManualFirmwareInstalled(bool installed) { manualFirmware_ = installed; }
    /// The operator's way to restart the engine.
    void pressResetKey();
    /// Prints on the boot-ROM console.
    void print(const std::string& text);

private:
    /// By module, and then by region and language.
    using Versions = std::map<std::string, std::map<std::string, std::string>>;

    void installAndRestart();
    void install(const std::string& fileName);
    void dropDownload();
    std::string moduleInformation() const;
    bool writeTargetInformation() const;

    Responder& responder_;
    Memory& memory_;
    Status& status_;
    Zarp& zarp_;
    std::atomic<bool> manualFirmware_{false};

    // Only the engine's thread uses these.
    Versions versions_;
    int downloadModeRequests_ = 0;
};

}  // namespace vek::simulator
