#include "host/jobs/job.h"
#include "vek/xtmi/colorcalibration.h"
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

    ~ShadingJob() override { calibration_->releaseShadingCorrectionSession(); }

    void run() override { correctFromMeasurement(); }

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

    const std::shared_ptr<xtmi::IColorCalibration> calibration_ = session().getColorCalibration();
};

}  // namespace

std::unique_ptr<Job> makeShadingJob(const Context& context) {
    return std::make_unique<ShadingJob>(context);
}

}  // namespace vek::host
