/*
 * Turns the callbacks of the printer, its finishing side and the scanner into lines of text, and
 * checks some of those lines in a job. One StatusClient is handed to all three sources before the
 * module's prepare step and puts a sentence into the job's inbox for each callback. Later run()
 * expects the sentences for a ready engine, then changes a setting and resets a counter, reading
 * both back. The sentences tie the two classes together: what run() and changeSetting() expect has
 * to agree with what the client composes.
 */
#include "host/jobs/job.h"
#include "vek/xtmi/printerstatus.h"
#include "vek/xtmi/scannerstatus.h"
#include "vek/xtmi/settings.h"

namespace vek::host {
namespace {

using std::to_string;

// Gives an enumeration value as its number, for reports that do not use ToString. The cast is
// there because a scoped enumeration does not convert to a number by itself.
template <class Enumeration>
std::string codeOf(Enumeration value) {
    return to_string(static_cast<std::int32_t>(value));
}

// The inbox reference is its only state, so one object can serve all three interfaces. The inbox
// has to outlive it, and a server may hold the client longer than the job does.
class StatusClient final : public xtmi::IPrinterStatusServerClient,
                           public xtmi::IFinishingClient,
                           public xtmi::IScannerStatusServerClient {
public:
    explicit StatusClient(Inbox& inbox) : inbox_(inbox) {}

    void printEngineStateChanged(const xtmi::PrintEngineStateInfo& info) override {
        // StatusJob::run() expects "printer is ready" from here, so this wording cannot change on
        // its own.
        inbox_.put("printer is " + ToString(info.getState()));
    }
    void moduleStatusChanged(const xtmi::ModuleStatus& status) override {
        inbox_.put(status.getName() + (status.getOffline() ? " is offline" : " is online"));
    }
    void statusValueChanged(xtmi::StatusValue value) override { inbox_.put("status value " + codeOf(value)); }
    void maintenanceRequiredChanged(xtmi::MaintenanceRequiredType type) override {
        inbox_.put("maintenance of type " + codeOf(type) + " is required");
    }
    void consumableChanged(const std::string& name, std::int32_t kind,
                           const xtmi::ConsumableStateInfo& info) override {
        inbox_.put(name + ": consumable " + to_string(kind) + " is at " + to_string(info.getLevel()) + "%");
    }
    void partStateChanged(const std::string& name, const xtmi::PartStateInfo& info) override {
        inbox_.put("part " + name + " is in state " + to_string(info.getState()));
    }
    void statusFlagChanged(bool flag) override {
        inbox_.put(flag ? "status flag set" : "status flag cleared");
    }
    void ambientTemperatureChanged(bool tooLow) override {
        inbox_.put(tooLow ? "the room is too cold" : "the room is warm enough");
    }

    void outputLocationChanged(const std::string& name, const xtmi::OutputLocationStatus& status) override {
        inbox_.put(name + " is filled to " + to_string(status.getCurrentBinFillLevel()));
    }
    void wasteContainerChanged(const xtmi::WasteContainerDetails& details) override {
        // Every status other than ok is reported as needing emptying.
        const bool ok = details.getStatus() == xtmi::WasteContainerStatus::ok;
        inbox_.put("waste container " + details.getName() + (ok ? " has room" : " needs emptying"));
    }
    void puncherDieInfoChanged(xtmi::DieInfo die) override { inbox_.put("puncher die " + ToString(die)); }
    void maxFillHeightChanged(std::int32_t height) override {
        // changeSetting() expects this sentence with the height in plain decimals: 320 gives
        // "maximum fill height is 320".
        inbox_.put("maximum fill height is " + to_string(height));
    }
    void minFillLevelPercentageChanged(std::int32_t percentage) override {
        inbox_.put("minimum fill level is " + to_string(percentage) + "%");
    }
    void stackerStateChanged(const std::string& name, std::int32_t state) override {
        inbox_.put(name + " is in state " + to_string(state));
    }
    void highVolumeStackingModeChanged(bool on) override {
        inbox_.put(on ? "high volume stacking is on" : "high volume stacking is off");
    }

    void scanEngineStateChanged(xtmi::ScanEngineState state) override {
        // Source of the "scanner is ready" that run() expects.
        inbox_.put("scanner is " + ToString(state));
    }
    void scanMediaInfoChanged(const xtmi::ScanMediaInfo& info) override {
        inbox_.put("scan location " + codeOf(info.getLocation()) +
                   (info.getMediaPresent() ? " holds media" : " is empty"));
    }
    void adfCoverStateChanged(xtmi::AdfCoverState state) override {
        // Only open is singled out; a state with any other value is reported as closed.
        inbox_.put(state == xtmi::AdfCoverState::open ? "feeder cover is open" : "feeder cover is closed");
    }

private:
    Inbox& inbox_;
};

class StatusJob final : public Job {
public:
    using Job::Job;

    // The initial updates come at prepare, and only to those who are there by then.
    void beforePrepare() override {
        step("follow the printer and the scanner");
        const auto client = std::make_shared<StatusClient>(context().inbox);
        // The finishing server is reached through the printer status server, while the scanner has
        // an entry of its own. The returned servers are not kept here.
        session().getPrinterStatus(client)->getFinishingServer(client);
        session().getScannerStatus(client);
    }

    void run() override {
        step("see that the engine has come up");
        // The engine is powered up between beforePrepare() and run(), so these two reports may be
        // in the inbox before this line is reached.
        expect("printer is ready");
        expect("scanner is ready");
        changeSetting();
        resetCounter();
    }

private:
    // The change has to show twice: as a callback to the client and in a fresh read. Either one
    // missing fails the job.
    void changeSetting() {
        const std::string key = "ATTR_MAX_FILL_HEIGHT_VALUE";
        const auto settings = context().xtmi.createSettings(0);
        const auto read = [&](const std::string& what) {
            step(what);
            // One key is asked for, so the first entry is the answer; at() throws if the list
            // comes back empty.
            std::string value = settings->getSetting({key}).at(0).getValue();
            show(value);
            return value;
        };

        // A stored 300 becomes 320, and anything else, such as 320 or 280, becomes 300. The new
        // value therefore always differs from the old one, and reading back an unchanged setting
        // cannot pass for success.
        const std::string height = read("read the maximum fill height") == "300" ? "320" : "300";
        step("set it to " + height);
        settings->setSetting({{key, height}});
        expect("maximum fill height is " + height);
        if (read("read it back") != height) {
            throw Failure("the setting was not kept");
        }
    }

    // Reading and resetting go through two names under the same path: writing 1 to the Reset name
    // must bring the other one to 0. Sample data starts the cleaning web counter at 48,250, so a
    // new root has something to reset.
    void resetCounter() {
        const auto counters = session().getMaintenanceCounterServer();
        const auto read = [&](const std::string& what) {
            step(what);
            const std::int32_t value =
                counters->getMaintenanceCounter("/printer/process", "PrimaryCleaningWebCounter");
            show(to_string(value));
            return value;
        };

        // This value is only shown. A counter that is already at 0 passes as well.
        read("read the cleaning web counter");
        step("reset it");
        counters->setMaintenanceCounter("/printer/process", "ResetPrimaryCleaningWebCounter", 1);
        if (read("read it back") != 0) {
            throw Failure("the counter was not reset");
        }
    }
};

}  // namespace

std::unique_ptr<Job> makeStatusJob(const Context& context) {
    return std::make_unique<StatusJob>(context);
}

}  // namespace vek::host
