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
        {"shading", "Corrects shading, from measured patches and by hand", makeShadingJob},
    };
}

}  // namespace vek::host
