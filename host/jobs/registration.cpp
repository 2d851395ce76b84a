#include "host/jobs/job.h"
#include "host/jobs/procedurewatch.h"
#include "vek/xtmi/registrationprocedure.h"

namespace vek::host {
namespace {

// One sheet of A3 from the first tray.
constexpr std::int32_t sheetCount = 1;
constexpr std::int32_t positions = 4;
constexpr std::int32_t tray = 1;
constexpr std::int32_t width = 2970;
constexpr std::int32_t height = 4200;
constexpr std::int32_t orientation = 1;

class RegistrationClient final : public xtmi::ISemiAutomaticRegistrationProcedureClient {
public:
    explicit RegistrationClient(Inbox& inbox) : inbox_(inbox) {}

    void semiAutomaticRegistrationProcedureClientRegistered() override { inbox_.put("registered"); }
    void semiAutomaticRegistrationProcedureClientUnregistered() override { inbox_.put("unregistered"); }
    void printingSemiAutomaticRegistrationMeasurementCharts() override { inbox_.put("printing"); }
    void failedToPrintSemiAutomaticRegistrationMeasurementCharts() override {
        inbox_.putFailure("the engine does not print");
    }
    void scanningSemiAutomaticRegistrationMeasurementChart() override { inbox_.put("scanning"); }
    void failedToScanSemiAutomaticRegistrationMeasurementChart() override {
        inbox_.putFailure("the engine does not scan");
    }
    void mediaRegistrationParametersCommitted() override { inbox_.put("committed"); }
    void failedToCommitMediaRegistrationParameters() override { inbox_.putFailure("not committed"); }

private:
    Inbox& inbox_;
};

class RegistrationJob final : public Job {
public:
    using Job::Job;

    ~RegistrationJob() override {
        if (server_) {
            server_->unregisterSemiAutomaticRegistrationProcedureClient();
        }
    }

    void run() override {
        step("begin a semi-automatic registration");
        const auto calibration = session().getColorCalibration();
        const ProcedureWatch watch(*calibration, context().inbox);
        expect("following the engine");
        server_ = calibration->getSemiAutomaticRegistrationProcedureServer();
        server_->registerSemiAutomaticRegistrationProcedureClient(
            std::make_shared<RegistrationClient>(context().inbox), "xtms-host");
        expect("registered");

        step("print the measurement chart");
        server_->printSemiAutomaticRegistrationMeasurementCharts(sheetCount, tray, width, height,
                                                                 orientation);
        expect("printing");
        expect("the procedure is complete");

        for (std::int32_t position = 1; position <= positions; ++position) {
            step("scan position " + std::to_string(position) + " of the chart");
            server_->scanSemiAutomaticRegistrationMeasurementChart(/*sheet=*/1, position, sheetCount, tray,
                                                                   width, height, orientation);
            expect("scanning");
            expect("the procedure is complete");
        }

        step("commit the parameters for the medium");
        xtmi::MediaInfo medium;
        medium.setName("Coated A3");
        medium.setWeight(170);
        server_->commitMediaRegistrationParameters(medium, 0);
        expect("committed");
    }

private:
    std::shared_ptr<xtmi::ISemiAutomaticRegistrationProcedureServer> server_;
};

}  // namespace

std::unique_ptr<Job> makeRegistrationJob(const Context& context) {
    return std::make_unique<RegistrationJob>(context);
}

}  // namespace vek::host
