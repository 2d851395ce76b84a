#include "host/jobs/job.h"

namespace vek::host {

Job::~Job() {
    if (session_) {
        session_->release();
    }
}

xtmi::IServerSession& Job::session() {
    if (!session_) {
        session_ = context_.xtmi.createServerSession("xtms-host");
    }
    return *session_;
}

std::vector<JobKind> allJobs() {
    return {
        {"status", "Follows the printer and the scanner, writes a setting and resets a counter",
         makeStatusJob},
        {"procedure", "Asks the engine for its scanner and its sensor", makeProcedureJob},
        {"shading", "Corrects the shading from measured patches, and then by hand", makeShadingJob},
        {"registration", "Prints and scans a registration chart, and commits the result",
         makeRegistrationJob},
    };
}

}  // namespace vek::host
