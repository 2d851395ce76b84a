/*
 * Follows status changes through one lasting client, and opens short sessions around the module's
 * stop. Onlooker implements three listener interfaces with empty methods, and Follower overrides
 * four of them to settle requests with the reported value. StatusStory subscribes in its
 * constructor, receives the first updates at the start of play() and then causes changes one at a
 * time. VisitorStory has clients that ignore what they hear, since for it the opening and
 * releasing matter.
 */
#include "simulator/status.h"

#include <gtest/gtest.h>

#include "simulator/powercontrol.h"
#include "tests/scenario/story.h"
#include "vek/xtmi/printerstatus.h"
#include "vek/xtmi/scannerstatus.h"
#include "vek/xtmi/settings.h"
#include "vek/xtmi/xtmi.h"

namespace vek::test {
namespace {

using iface::Epci::EngineDevice;
using iface::Epci::EngineState;
using std::to_string;

/// Takes every status, and makes nothing of it.
class Onlooker : public Client,
                 public xtmi::IPrinterStatusServerClient,
                 public xtmi::IFinishingClient,
                 public xtmi::IScannerStatusServerClient {
public:
    explicit Onlooker(World& world) : Client(world, Served::untilStop) {}

    void printEngineStateChanged(const xtmi::PrintEngineStateInfo&) override {}
    void moduleStatusChanged(const xtmi::ModuleStatus&) override {}
    void statusValueChanged(xtmi::StatusValue) override {}
    void maintenanceRequiredChanged(xtmi::MaintenanceRequiredType) override {}
    void consumableChanged(const std::string&, std::int32_t, const xtmi::ConsumableStateInfo&) override {}
    void partStateChanged(const std::string&, const xtmi::PartStateInfo&) override {}
    void statusFlagChanged(bool) override {}
    void ambientTemperatureChanged(bool) override {}
    void outputLocationChanged(const std::string&, const xtmi::OutputLocationStatus&) override {}
    void wasteContainerChanged(const xtmi::WasteContainerDetails&) override {}
    void puncherDieInfoChanged(xtmi::DieInfo) override {}
    void maxFillHeightChanged(std::int32_t) override {}
    void minFillLevelPercentageChanged(std::int32_t) override {}
    void stackerStateChanged(const std::string&, std::int32_t) override {}
    void highVolumeStackingModeChanged(bool) override {}
    void scanEngineStateChanged(xtmi::ScanEngineState) override {}
    void scanMediaInfoChanged(const xtmi::ScanMediaInfo&) override {}
    void adfCoverStateChanged(xtmi::AdfCoverState) override {}
};

/// Takes some changes for the outcomes of what has caused them.
class Follower final : public Onlooker {
public:
    using Onlooker::Onlooker;

    void printEngineStateChanged(const xtmi::PrintEngineStateInfo& info) override {
        // The text is compared with "ready" or "sleeping" in StatusStory::play().
        succeed("printer", ToString(info.getState()));
    }
    void scanEngineStateChanged(xtmi::ScanEngineState state) override { succeed("scanner", ToString(state)); }
    // The name is the value and the state is ignored. Each round uses a new name, so an update
    // left over from an earlier round would show as a wrong value.
    void partStateChanged(const std::string& name, const xtmi::PartStateInfo&) override {
        succeed("part", name);
    }
    void maxFillHeightChanged(std::int32_t height) override { succeed("fill height", to_string(height)); }
};

/// Changes power states, parts and a setting. Until the module stops, it must hear of each change once.
class StatusStory final : public Story {
public:
    // The subscription for the printer's status is already made in the initialiser of printer_,
    // and the other two follow here.
    explicit StatusStory(World& sharedWorld) : Story(sharedWorld, "status") {
        printer_->getFinishingServer(client_);
        session->getScannerStatus(client_);
        for (const char* update : initialUpdates) {
            // The call is empty because subscribing is what brings the update. This only opens a
            // request for play() to receive.
            client_->send(update, [] {});
        }
    }

    void play() override {
        // Taken in before the first change, so that an initial state is not mistaken for that
        // change's outcome.
        for (const char* update : initialUpdates) {
            EXPECT_TRUE(client_->receive(update).succeeded) << update;
        }
        for (int round = 0; round < 10; ++round) {
            // Even rounds wake the devices and odd ones put them to sleep, so each report differs
            // from the one of the round before. The engine's standby is expected as "ready".
            const bool awake = round % 2 == 0;
            const EngineState power = awake ? EngineState::standby : EngineState::sleeping;
            const std::string state = awake ? "ready" : "sleeping";
            change("printer", state, [&] { engine.power().report(EngineDevice::printer, power); });
            change("scanner", state, [&] { engine.power().report(EngineDevice::scanner, power); });

            const std::string part = "part " + to_string(round);
            change("part", part, [&] { printer_->setPartState(part, {}); });

            const xtmi::SettingItem item("ATTR_MAX_FILL_HEIGHT_VALUE", to_string(dice.between(100, 400)));
            change("fill height", item.getValue(), [&] { settings_->setSetting({item}); });
            // Read back in every round, whatever became of the update, so the setting must hold
            // even if no notice of it came.
            EXPECT_EQ(settings_->getSetting({item.getKey()}), xtmi::SettingItems{item});
        }
    }

private:
    // These must be names that Follower settles. Parts are missing because play() waits for no
    // first update of them.
    static constexpr std::array initialUpdates{"printer", "scanner", "fill height"};

    void change(const std::string& what, const std::string& value, const Stage::Action& cause) {
        if (world.stopping) {
            // Once the stop has begun the change is still made, but its update is not waited for.
            client_->send(what, cause);
        } else if (const Outcome outcome = client_->ask(what, cause); outcome.succeeded) {
            // Skipped for a failed outcome, which carries no value to compare. The stop may also
            // begin while ask() is waiting.
            EXPECT_EQ(outcome.value, value) << what;
        }
    }

    // Has to stay declared before printer_, whose initialiser hands it over.
    const std::shared_ptr<Follower> client_ = std::make_shared<Follower>(world);
    const std::shared_ptr<xtmi::IPrinterStatusServer> printer_ = session->getPrinterStatus(client_);
    // Comes from a connection of its own and not from the story's session.
    const std::shared_ptr<xtmi::ISettings> settings_ = xtmi::IXtmi::Connect()->createSettings(0);
};

/// Opens and releases sessions before, during and after the stop, none of which may be left behind.
class VisitorStory final : public Story {
public:
    using Story::Story;

    void play() override {
        visit();
        // Parts the two visits: the first begins without waiting, the second only once the stop
        // has been signalled.
        world.stage.await([this] { return world.stopping.load(); });
        visit();
    }

private:
    void visit() {
        // The counter doubles as the fill level set below, so three visits set 3, 2 and 1.
        for (std::int32_t visits = dice.between(1, 5); visits > 0; --visits) {
            const auto visitor = module_->createServerSession("visitor");
            // Made anew for each session and held until the end of the pass, so it outlives the
            // release.
            const auto client = std::make_shared<Onlooker>(world);
            visitor->getScannerStatus(client);
            visitor->getPrinterStatus(client)->getFinishingServer(client)->setMinFillLevel(visits);
            // Has to end every pass, as each one opens a session of its own.
            visitor->release();
        }
    }

    // Kept as long as the story, so that sessions can be asked for on the same connection before
    // and after the stop.
    const std::shared_ptr<xtmi::IXtmi> module_ = xtmi::IXtmi::Connect();
};

}  // namespace

std::unique_ptr<Story> makeStatusStory(World& world) {
    return std::make_unique<StatusStory>(world);
}

std::unique_ptr<Story> makeVisitorStory(World& world) {
    return std::make_unique<VisitorStory>(world, "visitor");
}

}  // namespace vek::test
