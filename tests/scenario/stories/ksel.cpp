/*
 * Drives the ksel interface with a lasting follower, a lasting worker and a new state client in
 * each round. The follower's registration also delivers the settings server, which `play` keeps
 * for resetting the calibration and `leave` for unregistering. Each round registers a medium,
 * calibrates with it, and compares the state that the follower reports with what the engine has
 * served. `review` finally compares that state with the engine's own.
 */
#include "simulator/ksel.h"

#include <gtest/gtest.h>

#include "tests/scenario/stories/slotstory.h"
#include "vek/xtmi/kselprocedure.h"
#include "vek/xtmi/kselsettings.h"
#include "vek/xtmi/kselstate.h"

namespace vek::test {
namespace {

using std::to_string;

class SettingsClient final : public SlotFollower, public xtmi::IKselSettingsClient {
public:
    using SlotFollower::SlotFollower;

    void kselSettingsClientRegistered(std::shared_ptr<xtmi::IKselSettingsServer> itsServer) override {
        server = std::move(itsServer);
        // Has to follow the assignment, because `play` goes on after this outcome and takes
        // `server` at once.
        succeed(registered);
    }
    void kselSettingsClientUnregistered() override { succeed(unregistered); }
    void kselNumberOfSlotsUpdate(std::int32_t count) override { updateCount(count); }
    void kselSlotUpdate(const xtmi::KselSlot& slot) override { updateSlot(slot); }
    void kselCalibrationStateUpdate(const xtmi::KselCalibrationState& state) override {
        // Slot 2 gives "on with 2", the very text that `work` passes to `changeState`. While the
        // calibration is off, the last slot is left out, so "off" is always the same text.
        update("state", state.getActive() ? "on with " + to_string(state.getLastCalibrationSlot()) : "off");
    }

    /// Set before the registration has its outcome.
    std::shared_ptr<xtmi::IKselSettingsServer> server;
};

class StateClient final : public Client, public xtmi::IKselStateClient {
public:
    using Client::Client;

    void kselStateClientRegistered() override { succeed(registered); }
    void kselStateClientUnregistered() override { succeed(unregistered); }
    OUTCOMES(kselTurnedOff, failedToTurnOffKsel)
    OUTCOMES(kselTurnedOn, failedToTurnOnKsel)
    OUTCOMES(kselMediumCreated, failedToCreateKselMedium)
    OUTCOMES(kselMediumInUse, failedToUseKselMedium)
    OUTCOMES(kselMediumUnused, failedToUnuseKselMedium)
    void kselSlotInquired(const xtmi::KselSlot& slot) override { succeed("slot", describe(slot)); }
    // Shares "slot" with the success, so that an inquiry ends under the same name either way.
    void failedToInquireKselSlot() override { fail("slot"); }
};

class ProcedureClient final : public Client, public xtmi::IKselProcedureClient {
public:
    using Client::Client;

    void kselProcedureClientRegistered() override { succeed(registered); }
    void kselProcedureClientUnregistered() override { succeed(unregistered); }
    OUTCOMES(printingKselRegistrationChart, failedToPrintKselRegistrationChart)
    OUTCOMES(scanningKselRegistrationChart, failedToScanKselRegistrationChart)
    OUTCOMES(kselCalibrationSlotSelected, failedToSelectKselCalibrationSlot)
    OUTCOMES(printingKselCalibrationChart, failedToPrintKselCalibrationChart)
    OUTCOMES(scanningKselCalibrationChart, failedToScanKselCalibrationChart)
    OUTCOMES(automaticKselRegistrationStarted, failedToStartAutomaticKselRegistration)
    OUTCOMES(automaticKselCalibrationStarted, failedToStartAutomaticKselCalibration)
};

/// Registers media and calibrates with them, going on whatever fails, and follows the slots and the state.
class KselStory final : public SlotStory {
public:
    explicit KselStory(World& sharedWorld)
        : SlotStory(sharedWorld, "ksel", {&sharedWorld.engine.ksel().slots()}) {}

    void play() override {
        // Waits for a first state as well as for the registration, since `changeState` later needs
        // an earlier state to compare with.
        follower_->awaitUpdate("state", [&] {
            follower_->ask(Client::registered, [&] { calibration->registerKselSettingsClient(follower_); });
        });
        // Moved rather than copied, so that the client no longer holds on to its server.
        settings_ = std::move(follower_->server);
        ASSERT_TRUE(settings_);
        worker_->ask(Client::registered, [&] { procedures_->registerKselProcedureClient(worker_); });

        for (int round = 0; round < 3; ++round) {
            const auto keeper = std::make_shared<StateClient>(world);
            keeper->ask(Client::registered, [&] { state_->registerKselStateClient(keeper, "scenario"); });
            work(*keeper, dice.between(1, 3));
            // Asks about all three slots in one go, so several answers can be under way for the
            // same client.
            inquire(*keeper, {1, 2, 3}, [&](std::int32_t slot) { state_->inquireKselSlot(slot); });
            // It leaves without the answers, which must not reach the next client either.
            keeper->send("kselMediumUnused", [&] { state_->unuseKselMedium({}, tray, 3); });
            keeper->send("slot", [&] { state_->inquireKselSlot(3); });
            keeper->ask(Client::unregistered, [&] { state_->unregisterKselStateClient(); });
        }
        worker_->ask(Client::unregistered, [&] { procedures_->unregisterKselProcedureClient(); });
    }

    void review() override {
        reviewSlots(*follower_);
        // Compares only on and off, not the slot: "on with 1" and "on with 3" both agree with an
        // engine that is on.
        EXPECT_EQ(follower_->latest("state") != "off", engine.ksel().isOn());
    }

    void leave() override {
        // The acts are performed whatever the earlier ones came to, so this is reached even if
        // `play` gave up for want of a server.
        ASSERT_TRUE(settings_);
        follower_->ask(Client::unregistered, [&] { settings_->unregisterKselSettingsClient(); });
    }

private:
    // The whole request line, used both to ask and to count what was served. The final digit
    // matters, as it is all that sets it apart from `turnOff`.
    static constexpr const char* turnOn = "vorn write ksel on 1";
    static constexpr const char* turnOff = "vorn write ksel on 0";

    // Turns ksel off before the registration and on again before the calibration, going on even if
    // a request fails. A calibration's end should leave the state "on with" its slot, and in about
    // half the cases a reset then turns it off.
    void work(Client& keeper, std::int32_t slot) {
        const xtmi::MediaInfo medium = newMedium(slot);
        askServed(keeper, "kselMediumCreated", "media create ksel",
                  [&] { state_->createKselMedium(medium, tray, slot); });
        askServed(keeper, "kselMediumInUse", "media use ksel",
                  [&] { state_->useKselMedium(medium, tray, slot); });

        askServed(keeper, "kselTurnedOff", turnOff, [&] { state_->turnOffKsel(); });
        registerMedium(slot);
        follower_->awaitUpdate(slotName(slot), [&] { calibration->kselRegistrationPerformed(slot); });
        askServed(keeper, "kselTurnedOn", turnOn, [&] { state_->turnOnKsel(); });

        calibrate(slot);
        // The end of a calibration makes the module write the same line as turning on does.
        // `changeState` takes its count afresh, so the request made above is not mistaken for this
        // one.
        changeState("on with " + to_string(slot), turnOn,
                    [&] { calibration->kselCalibrationPerformed(slot); });
        if (dice.oneIn(2)) {
            changeState("off", turnOff, [&] { settings_->resetKselCalibration(); });
        }
        askServed(keeper, "kselMediumUnused", "media unuse ksel",
                  [&] { state_->unuseKselMedium(medium, tray, slot); });
    }

    // Either one automatic job or a print followed by a scan. `what` starts with a space because
    // it is appended: slot 2 gives "ksel automatic registration 2" or "ksel print registration 2".
    void registerMedium(std::int32_t slot) {
        const std::string what = " registration " + to_string(slot);
        if (dice.oneIn(2)) {
            askJob(*worker_, "automaticKselRegistrationStarted", "ksel automatic" + what, [&] {
                procedures_->startAutomaticKselRegistration(tray, width, height, orientation, slot);
            });
            return;
        }
        askJob(*worker_, "printingKselRegistrationChart", "ksel print" + what,
               [&] { procedures_->printKselRegistrationChart(tray, width, height, orientation, slot); });
        askJob(*worker_, "scanningKselRegistrationChart", "ksel scan" + what,
               [&] { procedures_->scanKselRegistrationChart(tray, width, height, orientation, slot); });
    }

    // The slot is sent only with the selection; the jobs after it do not name one. They are
    // started even if the selection fails.
    void calibrate(std::int32_t slot) {
        askWrite(*worker_, "kselCalibrationSlotSelected", "ksel selected slot",
                 [&] { procedures_->selectKselCalibrationSlot(slot); });
        if (dice.oneIn(2)) {
            askJob(*worker_, "automaticKselCalibrationStarted", "ksel automatic calibration",
                   [&] { procedures_->startAutomaticKselCalibration(tray, width, height, orientation); });
            return;
        }
        askJob(*worker_, "printingKselCalibrationChart", "ksel print calibration",
               [&] { procedures_->printKselCalibrationChart(tray, width, height, orientation); });
        askJob(*worker_, "scanningKselCalibrationChart", "ksel scan calibration",
               [&] { procedures_->scanKselCalibrationChart(tray, width, height, orientation); });
    }

    /// The state becomes `wanted` if the engine serves `line`, and otherwise stays. When channels drop, the
    /// next update may be a reconnection's, so that only the review can tell.
    void changeState(const std::string& wanted, const char* line, const Stage::Action& cause) {
        // Both this and the count must be taken before `cause` runs. From "off" with 4 served, a
        // fifth makes "on with 2" the expected state, while a count still at 4 means "off" must
        // stay.
        const std::string earlier = follower_->latest("state");
        const int before = world.faults.served(line);
        follower_->awaitUpdate("state", cause);
        if (!world.faults.dropsChannels()) {
            EXPECT_EQ(follower_->latest("state"), world.faults.served(line) > before ? wanted : earlier);
        }
    }

    const std::shared_ptr<SettingsClient> follower_ = std::make_shared<SettingsClient>(world);
    const std::shared_ptr<ProcedureClient> worker_ = std::make_shared<ProcedureClient>(world);
    const std::shared_ptr<xtmi::IKselStateServer> state_ = calibration->getKselStateServer();
    const std::shared_ptr<xtmi::IKselProcedureServer> procedures_ = calibration->getKselProcedureServer();
    // Empty until the registration delivers it, unlike the two servers above, which `calibration`
    // hands out directly. It needs no lock, as `Stage::run` joins the threads of one act before
    // the next begins.
    std::shared_ptr<xtmi::IKselSettingsServer> settings_;
};

}  // namespace

std::unique_ptr<Story> makeKselStory(World& world) {
    return std::make_unique<KselStory>(world);
}

}  // namespace vek::test
