#include "host/jobs/job.h"

namespace vek::host {

std::vector<JobKind> allJobs() {
    return {};
}

}  // namespace vek::host
