#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/vornserver.h"
#include "vek/xtmi/registrationprocedure.h"

namespace vek::dvcprx::xtms_halvo {

/// Has no engine-side server: it sends the chart jobs on a session of its own. It is that session's client,
/// and so lives for as long as it is registered.
class SemiAutomaticRegistrationProcedureServer final
    : public xtmi::ISemiAutomaticRegistrationProcedureServer,
      public VornSessionClient,
      public VornServer<SemiAutomaticRegistrationProcedureServer,
                        xtmi::ISemiAutomaticRegistrationProcedureClient> {
public:
    using VornServer::VornServer;

    void registerSemiAutomaticRegistrationProcedureClient(std::shared_ptr<Client> client,
                                                          const std::string& clientName) override;
    void unregisterSemiAutomaticRegistrationProcedureClient() override;
    void printSemiAutomaticRegistrationMeasurementCharts(std::int32_t jobBlockField1, std::int32_t tray,
                                                         std::int32_t width, std::int32_t height,
                                                         std::int32_t orientation) override;
    void scanSemiAutomaticRegistrationMeasurementChart(std::int32_t sheet, std::int32_t position,
                                                       std::int32_t jobBlockField1, std::int32_t tray,
                                                       std::int32_t width, std::int32_t height,
                                                       std::int32_t orientation) override;
    void commitMediaRegistrationParameters(const xtmi::MediaInfo& medium, std::int32_t value) override;

private:
    void openSessions() override;

    // Called by the channel and the engine connector, on their threads.
    void printingSemiAutomaticRegistrationMeasurementCharts();
    void failedToPrintSemiAutomaticRegistrationMeasurementCharts();
    void scanningSemiAutomaticRegistrationMeasurementChart();
    void failedToScanSemiAutomaticRegistrationMeasurementChart();
    void mediaRegistrationParametersCommitted();
    void failedToCommitMediaRegistrationParameters();
};

}  // namespace vek::dvcprx::xtms_halvo
