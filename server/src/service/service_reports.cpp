// The engine's report files: having them generated, listing them, and copying one for the user.

#include <array>
#include <cstdlib>

#include "fileutils/src/fileutils.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/connector/service.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::EngineDataType;

constexpr const char* allReports = "reports";
constexpr const char* upgradeLogFolder = "D:/vek/repro/swdl";
constexpr const char* reportFolder = R"(G:\engine_reports)";

constexpr std::array reportNames{"CP-PRINT-RPT.TXT", "D-PRINT-RPT.TXT",  "ENV-PRT-RPT.TXT",
                                 "HIST-PRT-RPT.TXT", "KEY-HIST-RPT.TXT", "PJH-P-1-RPT.TXT",
                                 "PJH-P-2-RPT.TXT",  "P-PRINT-RPT.TXT",  "TNRB-RPT.TXT",
                                 "USBH_PRT-RPT.TXT", "USER-PRT-RPT.TXT"};

bool copyReport(const std::string& file) {
    const char* root = std::getenv("VEKROOT");
    if (root == nullptr) {
        VEK_FATAL("no VEKROOT");
        return false;
    }
    for (const std::string& folder : {root + std::string("/log/esw"), std::string(upgradeLogFolder)}) {
        if (checkFile(folder, file)) {
            return copyFile(file, folder, reportFolder);
        }
    }
    return false;
}

}  // namespace

void Service::generateEngineReports() {
    VEK_TRACE("");
    post([this](InnerData& /*data*/) {
        IXtmsHalvoConnector::getConnector()->service().generateEngineReports(
            answerTo(&Service::engineReportsGenerated), answerTo(&Service::engineReportsGenerationFailed));
        reportEngineDataProgress(EngineDataType::reportGeneration, allReports,
                                 xtmi::ProgressIndicator::inProgress, xtmi::ProgressIndicator::inProgress);
    });
}

void Service::engineReportsGenerated() {
    reportEngineDataOutcome(EngineDataType::reportGeneration, allReports, true);
}

void Service::engineReportsGenerationFailed() {
    reportEngineDataOutcome(EngineDataType::reportGeneration, allReports, false);
}

void Service::listEngineReportsRequest() {
    VEK_TRACE("");
    post([this](InnerData& /*data*/) {
        const auto doneEitherWay = answerTo(&Service::engineReportsRequestTransferDone);
        IXtmsHalvoConnector::getConnector()->service().transferEngineReportList(doneEitherWay, doneEitherWay);
    });
}

void Service::engineReportsRequestTransferDone() {
    VEK_TRACE("");
    std::vector<std::string> files(reportNames.begin(), reportNames.end());
    if (checkFile(upgradeLogFolder, upgradeLogName)) {
        files.emplace_back(upgradeLogName);
    }
    reportEngineReportList(files);
}

void Service::getEngineReport(const std::string& file, const std::string& /*unused*/) {
    VEK_TRACE("File [%s]", file.c_str());
    post([this, file](InnerData& /*data*/) {
        reportEngineDataOutcome(EngineDataType::reportFile, file, copyReport(file));
    });
}

}  // namespace vek::dvcprx::xtms_halvo
