#include "service/service.h"

#include "vek/connector/service.h"
#include "vek/connector/status.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

void Service::registerServiceClient(std::shared_ptr<xtmi::IServiceClient> client) {
    dispatch([client](InnerData& data) {
        if (client && !data.clientsTenure.hasEnded()) {
            data.serviceClients.push_back(client);
        }
    });
}

void Service::registerSwdlClient(std::shared_ptr<xtmi::ISwdlClient> client) {
    dispatch([client](InnerData& data) {
        if (client && !data.clientsTenure.hasEnded()) {
            data.swdlClients.push_back(client);
        }
    });
}

void Service::admitClients() {
    dispatch([](InnerData& data) {
        if (data.clientsTenure.hasEnded()) {
            data.clientsTenure.beginNext();
        }
    });
}

std::string Service::getProductName() {
    return IXtmsHalvoConnector::getConnector()->product().getProductName();
}

void Service::serviceModeChanged(bool on) {
    dispatch([this, on](InnerData& /*data*/) {
        VEK_TRACE("%d", on);
        tellServiceClients(&xtmi::IServiceClient::serviceModeChanged, on);
    });
}

void Service::connect() {
    dispatch([this](InnerData& data) {
        data.zarpService = zarpi::IZarp::Connect();
        data.zarpClient = data.zarpService ? data.zarpService->getClient(ownName) : nullptr;

        const auto connector = IXtmsHalvoConnector::getConnector();
        connector->status().registerPrinterStatusClient(ownName, shared_from_this());

        data.systemConfig = systemconfig::ISystemConfig::Connect();
        data.systemConfigEntry = data.systemConfig ? data.systemConfig->getEntry(ownName) : nullptr;

        data.firmwareExtensions = connector->product().getFirmwareExtensions();
    });
}

void Service::releaseClients(std::function<void()> done) {
    dispatch([this, done = std::move(done)](InnerData& data) {
        data.zarpClient.reset();
        data.zarpService.reset();
        data.serviceClients.clear();
        data.swdlClients.clear();

        // No answer that is still due will be heard, so whatever waits for one ends here.
        data.clientsTenure.end();
        data.dataRuns = {};
        dropDataRunFiles();
        data.upgrade.release();

        if (const auto entry = std::exchange(data.systemConfigEntry, nullptr)) {
            entry->release();
        }
        data.systemConfig.reset();
        done();
    });
}

void Service::reportEngineDataProgress(xtmi::EngineDataType type, const std::string& file,
                                       xtmi::ProgressIndicator fileState, xtmi::ProgressIndicator progress) {
    xtmi::FileInfo fileInfo;
    fileInfo.setFile(file);
    fileInfo.setState(fileState);

    xtmi::EngineDataProgress report;
    report.setProgress(progress);
    report.setFileInfo(std::move(fileInfo));
    report.setType(type);
    tellServiceClients(&xtmi::IServiceClient::engineDataProgressChanged, report);
}

void Service::reportEngineDataOutcome(xtmi::EngineDataType type, const std::string& file, bool ok) {
    const auto outcome = ok ? xtmi::ProgressIndicator::succeeded : xtmi::ProgressIndicator::failed;
    reportEngineDataProgress(type, file, outcome, outcome);
}

void Service::reportEngineReportList(const std::vector<std::string>& files) {
    tellServiceClients(&xtmi::IServiceClient::engineReportsListed, files);
}

}  // namespace vek::dvcprx::xtms_halvo
