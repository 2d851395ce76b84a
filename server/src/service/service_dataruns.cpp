// The queue in which backups, restores and formats take turns.

#include "service/service.h"

namespace vek::dvcprx::xtms_halvo {

void Service::requestDataRun(DataRun run) {
    dispatch([this, run](InnerData& data) {
        data.dataRuns.push(run);
        if (data.dataRuns.size() == 1) {
            startDataRun();
        }
    });
}

void Service::startDataRun() {
    const DataRun run = inner_.get().dataRuns.front();
    if (run.type == xtmi::EngineDataType::backup) {
        startBackup();
    } else if (run.type == xtmi::EngineDataType::restore) {
        startRestore();
    } else {
        startFormat(run.partition);
    }
}

void Service::endDataRun(const std::string& file, bool ok) {
    auto& runs = inner_.get().dataRuns;
    dropDataRunFiles();
    reportEngineDataOutcome(runs.front().type, file, ok);
    runs.pop();
    if (!runs.empty()) {
        startDataRun();
    }
}

void Service::dropDataRunFiles() {
    auto& data = inner_.get();
    data.backupFiles.clear();
    data.newBackup.reset();
    data.restoreFiles.clear();
}

}  // namespace vek::dvcprx::xtms_halvo
