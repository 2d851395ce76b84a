#include "calibration/registration/semiautomaticregistrationprocedureserver.h"

#include <utility>

#include "engine/vorn_r605andr617.h"
#include "vek/connector/media.h"

namespace vek::dvcprx::xtms_halvo {

namespace {
using Self = SemiAutomaticRegistrationProcedureServer;
}  // namespace

void SemiAutomaticRegistrationProcedureServer::registerSemiAutomaticRegistrationProcedureClient(
    std::shared_ptr<Client> client, const std::string& /*clientName*/) {
    registerClient(std::move(client), &Client::semiAutomaticRegistrationProcedureClientRegistered);
}

void SemiAutomaticRegistrationProcedureServer::unregisterSemiAutomaticRegistrationProcedureClient() {
    unregisterClient(&Client::semiAutomaticRegistrationProcedureClientUnregistered);
}

void SemiAutomaticRegistrationProcedureServer::printSemiAutomaticRegistrationMeasurementCharts(
    std::int32_t jobBlockField1, std::int32_t tray, std::int32_t width, std::int32_t height,
    std::int32_t orientation) {
    schedule([=, this] {
        const TesselStruct block = createTesselStruct(TesselType::semiAutomaticRegistration, std::nullopt,
                                                      tray, width, height, orientation, jobBlockField1);
        sendWithinTenure(userMessage(semiAutomaticRegistrationMeasurementChartPrintCommand(), block),
                         &Self::printingSemiAutomaticRegistrationMeasurementCharts,
                         &Self::failedToPrintSemiAutomaticRegistrationMeasurementCharts);
    });
}

void SemiAutomaticRegistrationProcedureServer::scanSemiAutomaticRegistrationMeasurementChart(
    std::int32_t sheet, std::int32_t position, std::int32_t jobBlockField1, std::int32_t tray,
    std::int32_t width, std::int32_t height, std::int32_t orientation) {
    schedule([=, this] {
        const TesselStruct block =
            createTesselStruct(TesselType::semiAutomaticRegistration, std::nullopt, tray, width, height,
                               orientation, jobBlockField1, sheet);
        sendWithinTenure(
            userMessage(semiAutomaticRegistrationMeasurementChartScanCommand(sheet, position), block),
            &Self::scanningSemiAutomaticRegistrationMeasurementChart,
            &Self::failedToScanSemiAutomaticRegistrationMeasurementChart);
    });
}

void SemiAutomaticRegistrationProcedureServer::commitMediaRegistrationParameters(
    const xtmi::MediaInfo& medium, std::int32_t value) {
    schedule([this, medium, value] {
        if (client()) {
            IXtmsHalvoConnector::getConnector()->media().commitMediaRegistrationParameters(
                medium, value, bindWithinTenure(&Self::mediaRegistrationParametersCommitted),
                bindWithinTenure(&Self::failedToCommitMediaRegistrationParameters));
        }
    });
}

void SemiAutomaticRegistrationProcedureServer::openSessions() {
    openVornSession(shared_from_this());
}

void SemiAutomaticRegistrationProcedureServer::printingSemiAutomaticRegistrationMeasurementCharts() {
    toClient(&Client::printingSemiAutomaticRegistrationMeasurementCharts);
}

void SemiAutomaticRegistrationProcedureServer::failedToPrintSemiAutomaticRegistrationMeasurementCharts() {
    toClient(&Client::failedToPrintSemiAutomaticRegistrationMeasurementCharts);
}

void SemiAutomaticRegistrationProcedureServer::scanningSemiAutomaticRegistrationMeasurementChart() {
    toClient(&Client::scanningSemiAutomaticRegistrationMeasurementChart);
}

void SemiAutomaticRegistrationProcedureServer::failedToScanSemiAutomaticRegistrationMeasurementChart() {
    toClient(&Client::failedToScanSemiAutomaticRegistrationMeasurementChart);
}

void SemiAutomaticRegistrationProcedureServer::mediaRegistrationParametersCommitted() {
    toClient(&Client::mediaRegistrationParametersCommitted);
}

void SemiAutomaticRegistrationProcedureServer::failedToCommitMediaRegistrationParameters() {
    toClient(&Client::failedToCommitMediaRegistrationParameters);
}

}  // namespace vek::dvcprx::xtms_halvo
