/*
 * Drives the gradation interface with three kinds of client. One follower of the settings and one
 * worker for the procedures are registered in `play`, while a new state client comes and goes in
 * each round. Within a round, `work` takes one medium through creation, use, registration with
 * scanner and sensor, calibration and unuse. The follower outlasts the others and stays until
 * `leave`, because `review` still needs what it has been told.
 */
#include "simulator/gradation.h"

#include <gtest/gtest.h>

#include "tests/scenario/stories/slotstory.h"
#include "vek/xtmi/gradationprocedure.h"
#include "vek/xtmi/gradationsettings.h"
#include "vek/xtmi/gradationstate.h"

namespace vek::test {
namespace {

using Server = xtmi::IAutoGradationAdjustmentProcedureServer;
using Slot = xtmi::AutoGradationAdjustmentSlot;
using std::to_string;

// Hands the slot count and the slots that the settings server reports to `SlotFollower`, where the
// story awaits them by name, as with `slotName(3)`.
class SettingsClient final : public SlotFollower, public xtmi::IAutoGradationAdjustmentSettingsClient {
public:
    using SlotFollower::SlotFollower;

    void autoGradationAdjustmentSettingsClientRegistered() override { succeed(registered); }
    void autoGradationAdjustmentSettingsClientUnregistered() override { succeed(unregistered); }
    void autoGradationAdjustmentNumberOfSlotsUpdate(std::int32_t count) override { updateCount(count); }
    void autoGradationAdjustmentSlotUpdate(const Slot& slot) override { updateSlot(slot); }
};

// Lives for one round of `play`, so each round starts with a client that has no outcomes from the
// one before.
class StateClient final : public Client, public xtmi::IAutoGradationAdjustmentStateClient {
public:
    using Client::Client;

    void autoGradationAdjustmentStateClientRegistered() override { succeed(registered); }
    void autoGradationAdjustmentStateClientUnregistered() override { succeed(unregistered); }
    OUTCOMES(autoGradationAdjustmentMediumCreated, failedToCreateAutoGradationAdjustmentMedium)
    OUTCOMES(autoGradationAdjustmentMediumInUse, failedToUseAutoGradationAdjustmentMedium)
    OUTCOMES(autoGradationAdjustmentMediumUnused, failedToUnuseAutoGradationAdjustmentMedium)
    FLAG_OUTCOMES(autoGradationAdjustmentMethodEnabledInquired,
                  failedToInquireAutoGradationAdjustmentMethodEnabled)
    void autoGradationAdjustmentSlotInquired(const Slot& slot) override { succeed("slot", describe(slot)); }
    // Reports under "slot" just as the success does, so a question asked by that name ends either
    // way.
    void failedToInquireAutoGradationAdjustmentSlot() override { fail("slot"); }
};

// A single one serves both rounds, unlike the state client. The story asks it for one thing at a
// time, each under the name of the success callback.
class ProcedureClient final : public Client, public xtmi::IAutoGradationAdjustmentProcedureClient {
public:
    using Client::Client;

    void autoGradationAdjustmentProcedureClientRegistered() override { succeed(registered); }
    void autoGradationAdjustmentProcedureClientUnregistered() override { succeed(unregistered); }
    OUTCOMES(fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted,
             failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis)
    OUTCOMES(fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted,
             failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis)
    OUTCOMES(printingAutoGradationAdjustmentRegistrationReferenceChart,
             failedToPrintAutoGradationAdjustmentRegistrationReferenceChart)
    OUTCOMES(scanningAutoGradationAdjustmentRegistrationReferenceChart,
             failedToScanAutoGradationAdjustmentRegistrationReferenceChart)
    OUTCOMES(printingAutoGradationAdjustmentRegistrationTargetChart,
             failedToPrintAutoGradationAdjustmentRegistrationTargetChart)
    OUTCOMES(scanningAutoGradationAdjustmentRegistrationTargetChart,
             failedToScanAutoGradationAdjustmentRegistrationTargetChart)
    OUTCOMES(defaultAutoGradationAdjustmentCalibrationTargetSelected,
             failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget)
    OUTCOMES(customAutoGradationAdjustmentCalibrationTargetSelected,
             failedToSelectCustomAutoGradationAdjustmentCalibrationTarget)
    OUTCOMES(autoGradationAdjustmentLevelSet, failedToSetAutoGradationAdjustmentLevel)
    OUTCOMES(autoGradationAdjustmentInitProcedureSet, failedToSetAutoGradationAdjustmentInitProcedure)
    OUTCOMES(fullAutoGradationAdjustmentCalibrationStarted,
             failedToStartFullAutoGradationAdjustmentCalibration)
    OUTCOMES(printingAutoGradationAdjustmentCalibrationChart,
             failedToPrintAutoGradationAdjustmentCalibrationChart)
    OUTCOMES(scanningAutoGradationAdjustmentCalibrationChart,
             failedToScanAutoGradationAdjustmentCalibrationChart)
    OUTCOMES(quickAutoGradationAdjustmentStarted, failedToStartQuickAutoGradationAdjustment)
};

/// Registers media with the scanner and the sensor and calibrates, going on whatever fails, and follows the
/// slots.
class GradationStory final : public SlotStory {
public:
    // Takes two slot tables, as `work` registers each medium with the scanner and with the sensor.
    // They are reached through `sharedWorld`, because the inherited `engine` does not exist until
    // the base has been constructed.
    explicit GradationStory(World& sharedWorld)
        : SlotStory(sharedWorld, "gradation",
                    {&sharedWorld.engine.gradation().scannerSlots(),
                     &sharedWorld.engine.gradation().sensorSlots()}) {}

    void play() override {
        // The registration is the cause and the update of slot 3 the effect to wait for, so the
        // follower should know the highest slot that the story uses before any work begins.
        follower_->awaitUpdate(slotName(3), [&] {
            follower_->ask(Client::registered, [&] {
                settings_->registerAutoGradationAdjustmentSettingsClient(follower_, "scenario");
            });
        });
        // Has to come before `work`, whose jobs and settings report to this client.
        worker_->ask(Client::registered,
                     [&] { procedures_->registerAutoGradationAdjustmentProcedureClient(worker_); });

        // It takes a second round to show that an answer left open by the first client does not
        // reach its successor.
        for (int round = 0; round < 2; ++round) {
            const auto keeper = std::make_shared<StateClient>(world);
            keeper->ask(Client::registered,
                        [&] { state_->registerAutoGradationAdjustmentStateClient(keeper, "scenario"); });
            inquireMethod(*keeper);
            // Each call gets a list of one slot, so the next question follows the end of the last
            // one, and the lambda can ignore its argument in favour of the loop's `slot`.
            for (const std::int32_t slot : {1, 2, 3}) {
                inquire(*keeper, {slot},
                        [&](std::int32_t) { state_->inquireAutoGradationAdjustmentSlot(slot); });
            }
            work(*keeper, dice.between(1, 3));
            // It leaves without the answer, which must not reach the next client either.
            keeper->send("slot", [&] { state_->inquireAutoGradationAdjustmentSlot(3); });
            // Asked for and awaited while the "slot" answer may still be under way; the next
            // client registers only afterwards.
            keeper->ask(Client::unregistered,
                        [&] { state_->unregisterAutoGradationAdjustmentStateClient(); });
        }
        // Follows the last round, since both rounds share the worker. The follower is left
        // registered on purpose: its turn comes in `leave`.
        worker_->ask(Client::unregistered,
                     [&] { procedures_->unregisterAutoGradationAdjustmentProcedureClient(); });
    }

    void review() override { reviewSlots(*follower_); }

    void leave() override {
        follower_->ask(Client::unregistered,
                       [&] { settings_->unregisterAutoGradationAdjustmentSettingsClient(); });
    }

private:
    // Goes with the default calibration target, which needs no slot.
    static constexpr std::int32_t sensorBased = 0;
    // Goes with the custom calibration target, which is chosen together with a slot.
    static constexpr std::int32_t scannerBased = 1;
    // Passed when charts are printed or scanned and for the full calibration; the quick one takes
    // a speed alone.
    static constexpr std::int32_t sheetCount = 1;

    // Sets the method in the engine directly and then asks the module for it, so the right answer
    // is known beforehand. A failed inquiry is accepted without a further check, since it carries
    // no value.
    void inquireMethod(Client& keeper) {
        const std::string line = "vorn read gradation method";
        const bool enabled = dice.oneIn(2);
        engine.gradation().setMethodEnabled(enabled);
        // Tells whether this very reply gets garbled. If the method is enabled and the count is 2
        // both before and after, "yes" is expected; if it rises to 3, "no" is. A disabled method
        // gives "no" in either case. This holds only while nothing else reads the method.
        const int before = world.faults.garbled(line);

        const Outcome outcome = keeper.ask("autoGradationAdjustmentMethodEnabledInquired",
                                           [&] { state_->inquireAutoGradationAdjustmentMethodEnabled(); });
        if (outcome.succeeded) {
            // A reply that cannot be read counts as "not enabled".
            EXPECT_EQ(outcome.value, enabled && world.faults.garbled(line) == before ? "yes" : "no");
        }
    }

    // Takes one medium through its whole course in `slot`. The steps do not depend on each other's
    // success: after a failure the next request is made all the same, so the engine also gets
    // requests out of their usual context. The medium is made once, as creation, use and unuse
    // must name the same one.
    void work(Client& keeper, std::int32_t slot) {
        const xtmi::MediaInfo medium = newMedium(slot);
        askServed(keeper, "autoGradationAdjustmentMediumCreated", "media create gradation",
                  [&] { state_->createAutoGradationAdjustmentMedium(medium, tray, slot); });
        askServed(keeper, "autoGradationAdjustmentMediumInUse", "media use gradation",
                  [&] { state_->useAutoGradationAdjustmentMedium(medium, tray, slot); });

        registerWithScanner(slot);
        registerWithSensor(slot);
        // The call goes to `calibration` and has no outcome callback of its own. Its effect shows
        // in the slot's update, so the follower waits for that instead.
        follower_->awaitUpdate(slotName(slot),
                               [&] { calibration->autoGradationAdjustmentRegistrationPerformed(slot); });
        chooseSettings(slot);
        calibrate();

        // Comes last, so that registration and calibration take place while the medium is in use,
        // provided the engine agreed to it.
        askServed(keeper, "autoGradationAdjustmentMediumUnused", "media unuse gradation",
                  [&] { state_->unuseAutoGradationAdjustmentMedium(medium, tray, slot); });
    }

    // Prints and scans the reference chart, then the target chart. Only the target belongs to a
    // slot, so only its requests carry the number: slot 2 gives "gradation print target 2" and
    // "gradation scan target 2".
    void registerWithScanner(std::int32_t slot) {
        job("printingAutoGradationAdjustmentRegistrationReferenceChart", "print reference",
            &Server::printAutoGradationAdjustmentRegistrationReferenceChart, tray, width, height,
            orientation);
        job("scanningAutoGradationAdjustmentRegistrationReferenceChart", "scan reference",
            &Server::scanAutoGradationAdjustmentRegistrationReferenceChart, tray, width, height, orientation);
        job("printingAutoGradationAdjustmentRegistrationTargetChart", "print target " + to_string(slot),
            &Server::printAutoGradationAdjustmentRegistrationTargetChart, tray, width, height, orientation,
            slot);
        job("scanningAutoGradationAdjustmentRegistrationTargetChart", "scan target " + to_string(slot),
            &Server::scanAutoGradationAdjustmentRegistrationTargetChart, tray, width, height, orientation,
            slot);
    }

    // Needs one analysis for the reference and one for the target, where the scanner needs a print
    // and a scan of each. Again only the target names the slot.
    void registerWithSensor(std::int32_t slot) {
        job("fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted", "analyse reference",
            &Server::startFullAutoGradationAdjustmentRegistrationReferenceAnalysis, tray, width, height,
            orientation);
        job("fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted",
            "analyse target " + to_string(slot),
            &Server::startFullAutoGradationAdjustmentRegistrationTargetAnalysis, tray, width, height,
            orientation, slot);
    }

    // Makes four separate writes, each with a request of its own, so the engine may refuse one and
    // accept the next. The two targets are independent: the default is selected for the sensor,
    // the custom one from `slot` for the scanner.
    void chooseSettings(std::int32_t slot) {
        askWrite(*worker_, "defaultAutoGradationAdjustmentCalibrationTargetSelected",
                 "gradation sensor target",
                 [&] { procedures_->selectDefaultAutoGradationAdjustmentCalibrationTarget(sensorBased); });
        askWrite(
            *worker_, "customAutoGradationAdjustmentCalibrationTargetSelected", "gradation scanner target",
            [&] { procedures_->selectCustomAutoGradationAdjustmentCalibrationTarget(scannerBased, slot); });
        askWrite(*worker_, "autoGradationAdjustmentLevelSet", "gradation level",
                 [&] { procedures_->setAutoGradationAdjustmentLevel(dice.between(0, 1)); });
        askWrite(*worker_, "autoGradationAdjustmentInitProcedureSet", "gradation init procedure",
                 [&] { procedures_->setAutoGradationAdjustmentInitProcedure(dice.between(0, 1)); });
    }

    void calibrate() {
        // Drawn once and used for all four jobs, so that they agree on the speed.
        const std::int32_t speed = dice.between(0, 2);
        // Shared by the print and the scan, so that the chart scanned is the one printed: 3 gives
        // "gradation print chart 3" and then "gradation scan chart 3".
        const std::int32_t chart = dice.between(1, 4);
        job("printingAutoGradationAdjustmentCalibrationChart", "print chart " + to_string(chart),
            &Server::printAutoGradationAdjustmentCalibrationChart, chart, speed, tray, width, height,
            orientation, sheetCount);
        job("scanningAutoGradationAdjustmentCalibrationChart", "scan chart " + to_string(chart),
            &Server::scanAutoGradationAdjustmentCalibrationChart, chart, speed, tray, width, height,
            orientation, sheetCount);
        job("fullAutoGradationAdjustmentCalibrationStarted", "full",
            &Server::startFullAutoGradationAdjustmentCalibration, speed, tray, width, height, orientation,
            sheetCount);
        job("quickAutoGradationAdjustmentStarted", "quick", &Server::startQuickAutoGradationAdjustment,
            speed);
        // Told once after all the jobs, whether or not they succeeded. Unlike the registration's
        // end, nothing is awaited here.
        calibration->autoGradationAdjustmentCalibrationPerformed();
    }

    // Binds a method of the procedure server to its arguments and lets the worker ask for it. The
    // arguments are passed on as they stand, so their order must be that of the method: the
    // calibration jobs put the speed before `tray`, the registration jobs start with `tray`.
    template <class Operation, class... Arguments>
    void job(const std::string& request, const std::string& name, Operation operation,
             Arguments... arguments) {
        // `bind_front` copies the shared pointer and the arguments, so the call depends on no
        // local of the caller. Prefixing "gradation " here keeps the names in the callers short.
        askJob(*worker_, request, "gradation " + name, std::bind_front(operation, procedures_, arguments...));
    }

    // The clients are shared pointers because registration hands them to the module. Their
    // initialisers use `world` and `calibration` from the base, which is complete by then.
    const std::shared_ptr<SettingsClient> follower_ = std::make_shared<SettingsClient>(world);
    const std::shared_ptr<ProcedureClient> worker_ = std::make_shared<ProcedureClient>(world);
    const std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsServer> settings_ =
        calibration->getAutoGradationAdjustmentSettingsServer();
    const std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer> state_ =
        calibration->getAutoGradationAdjustmentStateServer();
    const std::shared_ptr<Server> procedures_ = calibration->getAutoGradationAdjustmentProcedureServer();
};

}  // namespace

std::unique_ptr<Story> makeGradationStory(World& world) {
    return std::make_unique<GradationStory>(world);
}

}  // namespace vek::test
