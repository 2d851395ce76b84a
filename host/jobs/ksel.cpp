#include <mutex>
#include <utility>

#include "host/jobs/procedurewatch.h"
#include "host/jobs/slotjob.h"
#include "vek/platform/workers.h"
#include "vek/xtmi/kselprocedure.h"
#include "vek/xtmi/kselsettings.h"
#include "vek/xtmi/kselstate.h"

namespace vek::host {
namespace {

std::string describeState(const xtmi::KselCalibrationState& state) {
    const std::string text = state.getActive() ? "KSEL is on, " : "KSEL is off, ";
    if (!state.hasLastCalibrationSlot()) {
        return text + "never calibrated";
    }
    return text + "calibrated with slot " + std::to_string(state.getLastCalibrationSlot()) + " on " +
           ToString(state.getLastCalibrationDateTime());
}

class KselClient final : public xtmi::IKselSettingsClient,
                         public xtmi::IKselStateClient,
                         public xtmi::IKselProcedureClient {
public:
    explicit KselClient(Inbox& inbox) : inbox_(inbox) {}

    /// Empty if the client is not registered with one.
    std::shared_ptr<xtmi::IKselSettingsServer> takeSettingsServer() {
        const std::lock_guard lock(mutex_);
        return std::exchange(settings_, nullptr);
    }

    void kselSettingsClientRegistered(std::shared_ptr<xtmi::IKselSettingsServer> server) override {
        inbox_.put("following the slots");
        const std::lock_guard lock(mutex_);
        settings_ = std::move(server);
    }
    void kselSettingsClientUnregistered() override { inbox_.put("no longer following the slots"); }
    void kselCalibrationStateUpdate(const xtmi::KselCalibrationState& state) override {
        inbox_.put(describeState(state));
    }
    void kselNumberOfSlotsUpdate(std::int32_t count) override {
        inbox_.put(std::to_string(count) + " slots");
    }
    void kselSlotUpdate(const xtmi::KselSlot& slot) override { inbox_.put(describe(slot)); }

    void kselStateClientRegistered() override { inbox_.put("registered for the state"); }
    void kselStateClientUnregistered() override {}
    void kselTurnedOff() override { inbox_.put("turned off"); }
    void failedToTurnOffKsel() override { inbox_.putFailure("not turned off"); }
    void kselTurnedOn() override { inbox_.put("turned on"); }
    void failedToTurnOnKsel() override { inbox_.putFailure("not turned on"); }
    void kselMediumCreated() override { inbox_.put("the medium is created"); }
    void failedToCreateKselMedium() override { inbox_.putFailure("the medium is not created"); }
    void kselMediumInUse() override { inbox_.put("the medium is in use"); }
    void failedToUseKselMedium() override { inbox_.putFailure("the medium cannot be used"); }
    void kselMediumUnused() override { inbox_.put("the medium is free again"); }
    void failedToUnuseKselMedium() override { inbox_.putFailure("the medium cannot be freed"); }
    void kselSlotInquired(const xtmi::KselSlot& slot) override { inbox_.put(describe(slot)); }
    void failedToInquireKselSlot() override { inbox_.putFailure("the slot cannot be read"); }

    void kselProcedureClientRegistered() override { inbox_.put("registered for the procedures"); }
    void kselProcedureClientUnregistered() override {}
    void printingKselRegistrationChart() override { inbox_.put("printing"); }
    void failedToPrintKselRegistrationChart() override { inbox_.putFailure("the engine does not print"); }
    void scanningKselRegistrationChart() override { inbox_.put("scanning"); }
    void failedToScanKselRegistrationChart() override { inbox_.putFailure("the engine does not scan"); }
    void kselCalibrationSlotSelected() override { inbox_.put("selected"); }
    void failedToSelectKselCalibrationSlot() override { inbox_.putFailure("not selected"); }
    void printingKselCalibrationChart() override { inbox_.put("printing"); }
    void failedToPrintKselCalibrationChart() override { inbox_.putFailure("the engine does not print"); }
    void scanningKselCalibrationChart() override { inbox_.put("scanning"); }
    void failedToScanKselCalibrationChart() override { inbox_.putFailure("the engine does not scan"); }
    void automaticKselRegistrationStarted() override { inbox_.put("started"); }
    void failedToStartAutomaticKselRegistration() override { inbox_.putFailure("not started"); }
    void automaticKselCalibrationStarted() override { inbox_.put("started"); }
    void failedToStartAutomaticKselCalibration() override { inbox_.putFailure("not started"); }

private:
    Inbox& inbox_;
    std::mutex mutex_;
    std::shared_ptr<xtmi::IKselSettingsServer> settings_;
};

class KselJob final : public SlotJob {
public:
    using SlotJob::SlotJob;

    ~KselJob() override {
        if (mediumInUse_) {
            state_->unuseKselMedium(medium(), tray, slot);
            platform::waitUntilIdle();  // An answer that comes after the unregistration is dropped.
        }
        state_->unregisterKselStateClient();
        procedures_->unregisterKselProcedureClient();
        if (const auto settings = client_->takeSettingsServer()) {
            leaveSettings([&] { settings->unregisterKselSettingsClient(); });
        }
    }

    void run() override {
        step("show the KSEL slots and the calibration state");
        calibration().registerKselSettingsClient(client_);
        expectSlots();
        expect("KSEL is ");

        step("register with the state and procedure servers");
        state_->registerKselStateClient(client_, "xtms-host");
        expect("registered for the state");
        procedures_->registerKselProcedureClient(client_);
        expect("registered for the procedures");
        const ProcedureWatch watch(calibration(), context().inbox);
        expect("following the engine");

        step("create a medium for the slot, and use it");
        state_->createKselMedium(medium(), tray, slot);
        expect("the medium is created");
        state_->useKselMedium(medium(), tray, slot);
        expect("the medium is in use");
        mediumInUse_ = true;

        registerMedium();
        calibrate();

        step("free the medium");
        mediumInUse_ = false;
        state_->unuseKselMedium(medium(), tray, slot);
        expect("the medium is free again");

        step("show the slots again");
        for (std::int32_t index = 1; index <= numberOfSlots; ++index) {
            state_->inquireKselSlot(index);
        }
        expectSlots();
    }

private:
    void registerMedium() {
        step("print the registration chart");
        procedures_->printKselRegistrationChart(tray, width, height, orientation, slot);
        expectPrinted();
        step("scan it");
        procedures_->scanKselRegistrationChart(tray, width, height, orientation, slot);
        expectCompleted("scanning");
        step("report the registration");
        calibration().kselRegistrationPerformed(slot);
        expectMediumInSlot();
    }

    void calibrate() {
        step("select the slot for the calibration");
        procedures_->selectKselCalibrationSlot(slot);
        expect("selected");
        step("print the calibration chart");
        procedures_->printKselCalibrationChart(tray, width, height, orientation);
        expectPrinted();
        step("scan it");
        procedures_->scanKselCalibrationChart(tray, width, height, orientation);
        expectCompleted("scanning");
        step("report the calibration");
        calibration().kselCalibrationPerformed(slot);
        expect("KSEL is on, calibrated with slot " + std::to_string(slot));
    }

    const std::shared_ptr<KselClient> client_ = std::make_shared<KselClient>(context().inbox);
    const std::shared_ptr<xtmi::IKselStateServer> state_ = calibration().getKselStateServer();
    const std::shared_ptr<xtmi::IKselProcedureServer> procedures_ = calibration().getKselProcedureServer();
    bool mediumInUse_ = false;
};

}  // namespace

std::unique_ptr<Job> makeKselJob(const Context& context) {
    return std::make_unique<KselJob>(context);
}

}  // namespace vek::host
