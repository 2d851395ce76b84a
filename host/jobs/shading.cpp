#include <mutex>
#include <utility>

#include "host/jobs/job.h"
#include "vek/xtmi/colorcalibration.h"
#include "vek/xtmi/manualshadingsettings.h"
#include "vek/xtmi/shadingcorrection.h"

namespace vek::host {
namespace {

/// Words the notifications as the simulated engine means them.
class SessionClient final : public xtmi::IShadingCorrectionSessionClient {
public:
    explicit SessionClient(Inbox& inbox) : inbox_(inbox) {}

    void shadingCorrectionNotification0() override { inbox_.put("the chart is ready"); }
    void shadingCorrectionNotification1() override { inbox_.put("the correction is stored"); }
    void shadingCorrectionNotification2() override {}
    void shadingCorrectionNotification3() override { inbox_.putFailure("ended without a correction"); }

private:
    Inbox& inbox_;
};

std::string textOf(const xtmi::ManualShadingCorrectionRow& row) {
    std::string text;
    for (const std::int32_t value : row) {
        text += ' ' + std::to_string(value);
    }
    return text;
}

class ManualClient final : public xtmi::IManualShadingCorrectionSettingsClient {
public:
    using Server = xtmi::IManualShadingCorrectionSettingsServer;

    explicit ManualClient(Inbox& inbox) : inbox_(inbox) {}

    /// Empty unless the client is registered.
    std::shared_ptr<Server> server() const {
        const std::lock_guard lock(mutex_);
        return server_;
    }

    xtmi::ManualShadingCorrectionTable lastInquired() const {
        const std::lock_guard lock(mutex_);
        return values_;
    }

    void manualShadingCorrectionSettingsClientRegistered(std::shared_ptr<Server> server) override {
        inbox_.put("registered");
        const std::lock_guard lock(mutex_);
        server_ = std::move(server);
    }
    void manualShadingCorrectionSettingsClientUnregistered() override {
        inbox_.put("unregistered");
        const std::lock_guard lock(mutex_);
        server_.reset();
    }
    void manualShadingCorrectionValuesInquired(const xtmi::ManualShadingCorrectionTable& values) override {
        inbox_.put("C" + textOf(values.getC()));
        inbox_.put("M" + textOf(values.getM()));
        inbox_.put("Y" + textOf(values.getY()));
        inbox_.put("K" + textOf(values.getK()));
        const std::lock_guard lock(mutex_);
        values_ = values;
    }
    void failedToInquireManualShadingCorrectionValues() override { inbox_.putFailure("no values"); }
    void manualShadingCorrectionValuesUpdated() override { inbox_.put("the values are stored"); }
    void failedToUpdateManualShadingCorrectionValues() override {
        inbox_.putFailure("the values are not stored");
    }

private:
    Inbox& inbox_;
    mutable std::mutex mutex_;
    std::shared_ptr<Server> server_;
    xtmi::ManualShadingCorrectionTable values_;
};

/// Made-up densities of 19 patches across the sheet.
std::vector<std::int32_t> measuredPatches(std::int32_t channel) {
    std::vector<std::int32_t> values(19);
    for (std::int32_t patch = 0; patch < std::ssize(values); ++patch) {
        values[patch] = 1400 + 25 * channel + patch % 5;
    }
    return values;
}

class ShadingJob final : public Job {
public:
    using Job::Job;

    ~ShadingJob() override {
        calibration_->releaseShadingCorrectionSession();
        if (const auto server = manual_->server()) {
            server->unregisterManualShadingCorrectionSettingsClient();
        }
    }

    void run() override {
        correctFromMeasurement();
        correctByHand();
    }

private:
    void correctFromMeasurement() {
        using Session = xtmi::IShadingCorrectionSession;

        step("start a shading correction");
        const auto correction =
            calibration_->createShadingCorrectionSession(std::make_shared<SessionClient>(context().inbox));
        correction->startProcedure();
        expect("the chart is ready");

        step("send the measured patches of cyan, magenta, yellow and black");
        for (const auto channel : {Session::cyan, Session::magenta, Session::yellow, Session::black}) {
            correction->setShadingCorrectionData(channel, measuredPatches(channel));
        }
        correction->storeAndFinish();
        expect("the correction is stored");
        show("engine last calibrated: " + ToString(calibration_->getEngineCalibrationDateTime()));
    }

    void correctByHand() {
        step("register for the manual correction");
        calibration_->registerManualShadingCorrectionSettingsClient(manual_);
        expect("registered");

        xtmi::ManualShadingCorrectionTable values = readManualValues("read the manual values");
        step("raise cyan at the first position by a step, and store the values");
        xtmi::ManualShadingCorrectionRow cyan = values.getC();
        cyan.front() =
            cyan.front() < xtmi::ManualShadingCorrectionTable::largestCorrection ? cyan.front() + 1 : 0;
        values.setC(cyan);
        manual_->server()->updateManualShadingCorrectionValues(values);
        expect("the values are stored");

        if (readManualValues("read them back") != values) {
            throw Failure("the values were not kept");
        }
    }

    xtmi::ManualShadingCorrectionTable readManualValues(const std::string& what) {
        step(what);
        manual_->server()->inquireManualShadingCorrectionValues();
        expect("K ");
        return manual_->lastInquired();
    }

    const std::shared_ptr<ManualClient> manual_ = std::make_shared<ManualClient>(context().inbox);
    const std::shared_ptr<xtmi::IColorCalibration> calibration_ = session().getColorCalibration();
};

}  // namespace

std::unique_ptr<Job> makeShadingJob(const Context& context) {
    return std::make_unique<ShadingJob>(context);
}

}  // namespace vek::host
