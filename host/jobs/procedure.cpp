#include <optional>

#include "host/jobs/job.h"
#include "host/jobs/procedurewatch.h"

namespace vek::host {
namespace {

class ProcedureJob final : public Job {
public:
    using Job::Job;

    void run() override {
        step("register with an engine procedure server");
        std::optional<ProcedureWatch> watch(std::in_place, *session().getColorCalibration(), context().inbox);
        expect("following the engine");
        expect("the accessor channel is connected");
        expect("the command channel is connected");

        step("ask for the scanner");
        watch->server().inquireScannerInfo();
        expect("scanner:");

        step("ask for the sensor, and its state");
        watch->server().inquireSensorInfo();
        watch->server().inquireSensorOperational();
        expect("sensor:");
        expect("sensor state:");

        step("unregister");
        watch.reset();
        expect("no longer following the engine");
    }
};

}  // namespace

std::unique_ptr<Job> makeProcedureJob(const Context& context) {
    return std::make_unique<ProcedureJob>(context);
}

}  // namespace vek::host
