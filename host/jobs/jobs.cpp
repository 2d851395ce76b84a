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
        {"ksel", "Registers a medium in a KSEL slot, and calibrates with it", makeKselJob},
        {"gradation", "Registers a medium in a gradation slot, and calibrates with it", makeGradationJob},
        {"shading", "Corrects the shading from measured patches, and then by hand", makeShadingJob},
        {"registration", "Prints and scans a registration chart, and commits the result",
         makeRegistrationJob},
        {"backup", "Copies the engine's data files to the controller", makeBackupJob},
        {"format", "Formats the engine's boot partition, which empties its data files", makeFormatJob},
        {"restore", "Sends the files of the last backup back to the engine", makeRestoreJob},
        {"reports", "Has the engine write its reports, and copies them to the report folder", makeReportsJob},
        {"upgrade", "Upgrades the engine's firmware from the controller's bundle, if it differs",
         makeUpgradeJob},
    };
}

}  // namespace vek::host
