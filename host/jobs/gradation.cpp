/*
 * Takes one slot through a whole gradation adjustment as a client of the module: it registers,
 * puts a medium in use, registers that medium by scanner and by sensor, calibrates, and frees the
 * medium. GradationClient turns callbacks into short texts in the job's inbox. GradationJob makes
 * a request and then waits for a text by its beginning before it goes on. The texts therefore bind
 * the two classes: change one in the client and the matching expect in the job must change too.
 */
#include "host/jobs/procedurewatch.h"
#include "host/jobs/slotjob.h"
#include "vek/platform/workers.h"
#include "vek/xtmi/gradationprocedure.h"
#include "vek/xtmi/gradationsettings.h"
#include "vek/xtmi/gradationstate.h"

namespace vek::host {
namespace {

constexpr std::int32_t scannerBased = 1;
// Sets the number of rounds in calibrate, and with it the chart after which the procedure must be
// complete.
constexpr std::int32_t numberOfCharts = 4;
// Print and scan of a chart are both given this value and sheetCount, so the two requests describe
// the same chart.
constexpr std::int32_t processSpeed = 0;
constexpr std::int32_t sheetCount = 1;

// One object plays all three client roles, so what the three servers report ends up in one inbox,
// in order of arrival. Answers go to put and refusals to putFailure, which makes the job's next
// wait throw.
class GradationClient final : public xtmi::IAutoGradationAdjustmentSettingsClient,
                              public xtmi::IAutoGradationAdjustmentStateClient,
                              public xtmi::IAutoGradationAdjustmentProcedureClient {
public:
    explicit GradationClient(Inbox& inbox) : inbox_(inbox) {}

    void autoGradationAdjustmentSettingsClientRegistered() override { inbox_.put("following the slots"); }
    void autoGradationAdjustmentSettingsClientUnregistered() override {
        inbox_.put("no longer following the slots");
    }
    void autoGradationAdjustmentNumberOfSlotsUpdate(std::int32_t count) override {
        // The text begins with the number, as in "3 slots", so a wait for it has to name the
        // count.
        inbox_.put(std::to_string(count) + " slots");
    }
    void autoGradationAdjustmentSlotUpdate(const xtmi::AutoGradationAdjustmentSlot& slot) override {
        inbox_.put(describe(slot));
    }

    void autoGradationAdjustmentStateClientRegistered() override { inbox_.put("registered for the state"); }
    // Puts nothing: the job unregisters in its destructor, where it no longer looks for an answer.
    void autoGradationAdjustmentStateClientUnregistered() override {}
    void autoGradationAdjustmentMediumCreated() override { inbox_.put("the medium is created"); }
    void failedToCreateAutoGradationAdjustmentMedium() override {
        // The next wait joins the current step to this text: "create a medium for the slot, and
        // use it: the medium is not created".
        inbox_.putFailure("the medium is not created");
    }
    void autoGradationAdjustmentMediumInUse() override { inbox_.put("the medium is in use"); }
    void failedToUseAutoGradationAdjustmentMedium() override {
        inbox_.putFailure("the medium cannot be used");
    }
    void autoGradationAdjustmentMediumUnused() override { inbox_.put("the medium is free again"); }
    void failedToUnuseAutoGradationAdjustmentMedium() override {
        inbox_.putFailure("the medium cannot be freed");
    }
    void autoGradationAdjustmentSlotInquired(const xtmi::AutoGradationAdjustmentSlot& slot) override {
        // The same text as for an update of the slot, so a wait cannot tell an answer to an
        // inquiry from an update.
        inbox_.put(describe(slot));
    }
    void failedToInquireAutoGradationAdjustmentSlot() override {
        inbox_.putFailure("the slot cannot be read");
    }
    void autoGradationAdjustmentMethodEnabledInquired(bool enabled) override {
        // Both texts begin with "the method is ", which is what run waits for, so either answer
        // lets the job go on.
        inbox_.put(enabled ? "the method is enabled" : "the method is disabled");
    }
    void failedToInquireAutoGradationAdjustmentMethodEnabled() override {
        inbox_.putFailure("nothing is known of the method");
    }

    void autoGradationAdjustmentProcedureClientRegistered() override {
        inbox_.put("registered for the procedures");
    }
    void autoGradationAdjustmentProcedureClientUnregistered() override {}
    // Reference and target analysis share this text. That works because the job waits for the
    // first to be answered before it starts the second.
    void fullAutoGradationAdjustmentRegistrationReferenceAnalysisStarted() override { inbox_.put("started"); }
    void failedToStartFullAutoGradationAdjustmentRegistrationReferenceAnalysis() override {
        inbox_.putFailure("not started");
    }
    void fullAutoGradationAdjustmentRegistrationTargetAnalysisStarted() override { inbox_.put("started"); }
    void failedToStartFullAutoGradationAdjustmentRegistrationTargetAnalysis() override {
        inbox_.putFailure("not started");
    }
    // Reference, target and calibration charts share "printing" and "scanning", so an answer left
    // unclaimed could be taken for that of a later chart.
    void printingAutoGradationAdjustmentRegistrationReferenceChart() override { inbox_.put("printing"); }
    void failedToPrintAutoGradationAdjustmentRegistrationReferenceChart() override {
        inbox_.putFailure("the engine does not print");
    }
    void scanningAutoGradationAdjustmentRegistrationReferenceChart() override { inbox_.put("scanning"); }
    void failedToScanAutoGradationAdjustmentRegistrationReferenceChart() override {
        inbox_.putFailure("the engine does not scan");
    }
    void printingAutoGradationAdjustmentRegistrationTargetChart() override { inbox_.put("printing"); }
    void failedToPrintAutoGradationAdjustmentRegistrationTargetChart() override {
        inbox_.putFailure("the engine does not print");
    }
    void scanningAutoGradationAdjustmentRegistrationTargetChart() override { inbox_.put("scanning"); }
    void failedToScanAutoGradationAdjustmentRegistrationTargetChart() override {
        inbox_.putFailure("the engine does not scan");
    }
    void defaultAutoGradationAdjustmentCalibrationTargetSelected() override { inbox_.put("selected"); }
    void failedToSelectDefaultAutoGradationAdjustmentCalibrationTarget() override {
        inbox_.putFailure("not selected");
    }
    // calibrate asks for a custom target only, so this is the answer behind its "selected".
    void customAutoGradationAdjustmentCalibrationTargetSelected() override { inbox_.put("selected"); }
    void failedToSelectCustomAutoGradationAdjustmentCalibrationTarget() override {
        inbox_.putFailure("not selected");
    }
    // The job makes no request for levels, the init procedure, a full calibration or a quick
    // adjustment. Such a callback would still be printed and kept, and a failure among them would
    // still stop the job.
    void autoGradationAdjustmentLevelSet() override { inbox_.put("set"); }
    void failedToSetAutoGradationAdjustmentLevel() override { inbox_.putFailure("not set"); }
    void autoGradationAdjustmentInitProcedureSet() override { inbox_.put("set"); }
    void failedToSetAutoGradationAdjustmentInitProcedure() override { inbox_.putFailure("not set"); }
    void fullAutoGradationAdjustmentCalibrationStarted() override { inbox_.put("started"); }
    void failedToStartFullAutoGradationAdjustmentCalibration() override { inbox_.putFailure("not started"); }
    void printingAutoGradationAdjustmentCalibrationChart() override { inbox_.put("printing"); }
    void failedToPrintAutoGradationAdjustmentCalibrationChart() override {
        inbox_.putFailure("the engine does not print");
    }
    void scanningAutoGradationAdjustmentCalibrationChart() override { inbox_.put("scanning"); }
    void failedToScanAutoGradationAdjustmentCalibrationChart() override {
        inbox_.putFailure("the engine does not scan");
    }
    void quickAutoGradationAdjustmentStarted() override { inbox_.put("started"); }
    void failedToStartQuickAutoGradationAdjustment() override { inbox_.putFailure("not started"); }

private:
    Inbox& inbox_;
};

// The state and procedure servers are fetched while the job is built, but nothing is asked of them
// until run. What run takes, the destructor gives back, wherever run stopped.
class GradationJob final : public SlotJob {
public:
    using SlotJob::SlotJob;

    // The medium is freed while the state client is still registered, and only then do the clients
    // leave. If run threw early or was not called, the two unregister calls come without a
    // registration before them.
    ~GradationJob() override {
        if (mediumInUse_) {
            state_->unuseAutoGradationAdjustmentMedium(medium(), tray, slot);
            platform::waitUntilIdle();  // An answer that comes after the unregistration is dropped.
        }
        state_->unregisterAutoGradationAdjustmentStateClient();
        procedures_->unregisterAutoGradationAdjustmentProcedureClient();
        // Empty unless run got as far as fetching the settings server.
        if (settings_) {
            leaveSettings([this] { settings_->unregisterAutoGradationAdjustmentSettingsClient(); });
        }
    }

    void run() override {
        step("show the gradation slots");
        settings_ = calibration().getAutoGradationAdjustmentSettingsServer();
        settings_->registerAutoGradationAdjustmentSettingsClient(client_, "xtms-host");
        expectSlots();
        showCalibrationDate();

        step("register with the state and procedure servers");
        state_->registerAutoGradationAdjustmentStateClient(client_, "xtms-host");
        expect("registered for the state");
        procedures_->registerAutoGradationAdjustmentProcedureClient(client_);
        expect("registered for the procedures");
        // The watch is given this job's inbox, and run waits for texts that GradationClient does
        // not put, such as "the procedure is complete". Being a local, it goes when run ends or
        // throws, before the job's destructor starts.
        const ProcedureWatch watch(calibration(), context().inbox);
        expect("following the engine");

        step("ask whether the method is enabled");
        state_->inquireAutoGradationAdjustmentMethodEnabled();
        expect("the method is ");

        step("create a medium for the slot, and use it");
        state_->createAutoGradationAdjustmentMedium(medium(), tray, slot);
        expect("the medium is created");
        state_->useAutoGradationAdjustmentMedium(medium(), tray, slot);
        expect("the medium is in use");
        // Set only after the answer: if the medium cannot be used, expect throws first and the
        // destructor has nothing to free.
        mediumInUse_ = true;

        // On an engine with both devices, a slot is in use only when both have registered its medium.
        registerWithScanner();
        registerWithSensor();
        step("report the registration");
        calibration().autoGradationAdjustmentRegistrationPerformed(slot);
        expectMediumInSlot();

        calibrate();

        step("free the medium");
        // Cleared before the request, so that if freeing fails and expect throws, the destructor
        // does not ask a second time.
        mediumInUse_ = false;
        state_->unuseAutoGradationAdjustmentMedium(medium(), tray, slot);
        expect("the medium is free again");

        step("show the slots again");
        // Slots count from 1, and the last one is included. settle takes no text: it waits for
        // each answer, throws if the slot cannot be read, and leaves the description in the inbox.
        for (std::int32_t index = 1; index <= numberOfSlots; ++index) {
            state_->inquireAutoGradationAdjustmentSlot(index);
            settle();
        }
        expectSlots();
    }

private:
    // The reference chart comes before the target chart, and each print is awaited before its scan
    // is requested. Only the target requests name the slot.
    void registerWithScanner() {
        step("print and scan the reference chart");
        procedures_->printAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height, orientation);
        expectPrinted();
        procedures_->scanAutoGradationAdjustmentRegistrationReferenceChart(tray, width, height, orientation);
        expectCompleted("scanning");
        step("print and scan the target chart");
        procedures_->printAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation,
                                                                         slot);
        expectPrinted();
        procedures_->scanAutoGradationAdjustmentRegistrationTargetChart(tray, width, height, orientation,
                                                                        slot);
        expectCompleted("scanning");
    }

    // Here a single request covers each chart, with no separate print and scan, so one wait per
    // analysis is enough. As with the scanner, only the target request names the slot.
    void registerWithSensor() {
        step("analyse the reference with the sensor");
        procedures_->startFullAutoGradationAdjustmentRegistrationReferenceAnalysis(tray, width, height,
                                                                                   orientation);
        expectCompleted("started");
        step("analyse the target with the sensor");
        procedures_->startFullAutoGradationAdjustmentRegistrationTargetAnalysis(tray, width, height,
                                                                                orientation, slot);
        expectCompleted("started");
    }

    void calibrate() {
        step("select the slot as the calibration target");
        // The target is chosen before the first chart, and its answer is awaited so that no chart
        // is printed without it.
        procedures_->selectCustomAutoGradationAdjustmentCalibrationTarget(scannerBased, slot);
        expect("selected");
        for (std::int32_t chart = 1; chart <= numberOfCharts; ++chart) {
            step("print and scan calibration chart " + std::to_string(chart));
            procedures_->printAutoGradationAdjustmentCalibrationChart(chart, processSpeed, tray, width,
                                                                      height, orientation, sheetCount);
            expectPrinted(chart);
            procedures_->scanAutoGradationAdjustmentCalibrationChart(chart, processSpeed, tray, width, height,
                                                                     orientation, sheetCount);
            expect("scanning");
            // After charts 1, 2 and 3 the text must begin with "waiting for the print of chart";
            // after chart 4 it must be "the procedure is complete". The beginning leaves out the
            // number, so this does not check which chart is due next.
            expect(chart < numberOfCharts ? "waiting for the print of chart" : "the procedure is complete");
        }
        step("report the calibration");
        calibration().autoGradationAdjustmentCalibrationPerformed();
        // run shows the date before the adjustment as well, so the output lets the user compare
        // the two.
        showCalibrationDate();
    }

    void showCalibrationDate() const {
        // Goes to the console only, not to the inbox, so no expect can take it for a callback.
        show("gradation last calibrated: " +
             ToString(calibration().getAutoGradationAdjustmentCalibrationDateTime()));
    }

    const std::shared_ptr<GradationClient> client_ = std::make_shared<GradationClient>(context().inbox);
    // Fetched with the job, so the destructor can use both servers without the test that settings_
    // needs.
    const std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer> state_ =
        calibration().getAutoGradationAdjustmentStateServer();
    const std::shared_ptr<xtmi::IAutoGradationAdjustmentProcedureServer> procedures_ =
        calibration().getAutoGradationAdjustmentProcedureServer();
    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsServer> settings_;
    bool mediumInUse_ = false;
};

}  // namespace

// Building the job already reaches the module for its two servers, so call this only while the
// module can serve them.
std::unique_ptr<Job> makeGradationJob(const Context& context) {
    return std::make_unique<GradationJob>(context);
}

}  // namespace vek::host
