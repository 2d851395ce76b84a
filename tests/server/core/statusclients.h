#pragma once

#include "tests/support/calls.h"
#include "vek/xtmi/printerstatus.h"
#include "vek/xtmi/scannerstatus.h"
#include "vek/xtmi/session.h"
#include "vek/xtmi/xtmi.h"

namespace vek::test {

namespace xtmi = iface::xtmi;

struct PrinterClient : xtmi::IPrinterStatusServerClient, Calls {
    void printEngineStateChanged(const xtmi::PrintEngineStateInfo& info) override {
        info.hasWarmUpTime() ? add("state", info.getState(), "warm-up", info.getWarmUpTime())
                             : add("state", info.getState());
    }
    void moduleStatusChanged(const xtmi::ModuleStatus& status) override {
        add(status.getName(), "offline", status.getOffline());
    }
    void statusValueChanged(xtmi::StatusValue value) override { add("value", value); }
    void maintenanceRequiredChanged(xtmi::MaintenanceRequiredType type) override { add("maintenance", type); }
    void consumableChanged(const std::string& name, std::int32_t kind,
                           const xtmi::ConsumableStateInfo& info) override {
        add("consumable", name, kind, info.getState(), info.getLevel(), info.getCanBeReplaced());
    }
    void partStateChanged(const std::string& name, const xtmi::PartStateInfo& info) override {
        add("part", name, info.getState());
    }
    void statusFlagChanged(bool flag) override { add("flag", flag); }
    void ambientTemperatureChanged(bool tooLow) override { add("cold", tooLow); }
};

struct FinishingClient : xtmi::IFinishingClient, Calls {
    void outputLocationChanged(const std::string& name, const xtmi::OutputLocationStatus& status) override {
        add(name, "level", status.getCurrentBinFillLevel(), "tray", status.getTrayFillState(), "stack",
            status.getStackFillState(), "open", status.getUncompletedStacks(),
            status.getOffline() ? "offline" : "online");
    }
    void consumableChanged(const std::string& name, std::int32_t kind,
                           const xtmi::ConsumableStateInfo& info) override {
        add("consumable", name, kind, info.getState(), info.getLevel(), info.getCanBeReplaced());
    }
    void wasteContainerChanged(const xtmi::WasteContainerDetails& details) override {
        add("waste", details.getName(), details.getStatus());
    }
    void puncherDieInfoChanged(xtmi::DieInfo die) override { add("die", die); }
    void maxFillHeightChanged(std::int32_t height) override { add("height", height); }
    void minFillLevelPercentageChanged(std::int32_t percentage) override { add("level", percentage); }
    void stackerStateChanged(const std::string& name, std::int32_t state) override {
        add("stacker", name, state);
    }
    void highVolumeStackingModeChanged(bool on) override { add("high volume", on); }
};

struct ScannerClient : xtmi::IScannerStatusServerClient, Calls {
    void scanEngineStateChanged(xtmi::ScanEngineState state) override { add("state", state); }
    void scanMediaInfoChanged(const xtmi::ScanMediaInfo& info) override { add("media", info.getLocation()); }
    void adfCoverStateChanged(xtmi::AdfCoverState state) override { add("cover", state); }
};

/// A session that follows all there is to follow.
struct Follower {
    explicit Follower(xtmi::IXtmi& module, const std::string& name = "test")
        : session(module.createServerSession(name)) {}

    const std::shared_ptr<xtmi::IServerSession> session;
    const std::shared_ptr<PrinterClient> printer = std::make_shared<PrinterClient>();
    const std::shared_ptr<FinishingClient> finishing = std::make_shared<FinishingClient>();
    const std::shared_ptr<ScannerClient> scanner = std::make_shared<ScannerClient>();
    const std::shared_ptr<xtmi::IPrinterStatusServer> printerServer = session->getPrinterStatus(printer);
    const std::shared_ptr<xtmi::IFinishingServer> finishingServer =
        printerServer->getFinishingServer(finishing);
    const std::shared_ptr<xtmi::IScannerStatusServer> scannerServer = session->getScannerStatus(scanner);
};

}  // namespace vek::test
