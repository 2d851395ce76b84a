#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/xtmi/media.h"

namespace vek::iface::xtmi {

/// Called on the server's thread. The result of a print or a scan says that the engine has accepted it; how
/// it ends is told to the client of an engine procedure server.
class ISemiAutomaticRegistrationProcedureClient {
public:
    virtual void semiAutomaticRegistrationProcedureClientRegistered() = 0;
    virtual void semiAutomaticRegistrationProcedureClientUnregistered() = 0;
    virtual void printingSemiAutomaticRegistrationMeasurementCharts() = 0;
    virtual void failedToPrintSemiAutomaticRegistrationMeasurementCharts() = 0;
    virtual void scanningSemiAutomaticRegistrationMeasurementChart() = 0;
    virtual void failedToScanSemiAutomaticRegistrationMeasurementChart() = 0;
    virtual void mediaRegistrationParametersCommitted() = 0;
    virtual void failedToCommitMediaRegistrationParameters() = 0;
    virtual ~ISemiAutomaticRegistrationProcedureClient() = default;
};

/// Measures where the image lands on a medium, for one client. A sheet is 1 to 10 and a position on it 1 to
/// 4. For the other arguments of a job, see "vek/xtmi/chartjob.h".
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters.
class ISemiAutomaticRegistrationProcedureServer {
public:
    virtual void registerSemiAutomaticRegistrationProcedureClient(
        std::shared_ptr<ISemiAutomaticRegistrationProcedureClient> client, const std::string& clientName) = 0;
    virtual void unregisterSemiAutomaticRegistrationProcedureClient() = 0;
    virtual void printSemiAutomaticRegistrationMeasurementCharts(std::int32_t jobBlockField1,
                                                                 std::int32_t tray, std::int32_t width,
                                                                 std::int32_t height,
                                                                 std::int32_t orientation) = 0;
    virtual void scanSemiAutomaticRegistrationMeasurementChart(std::int32_t sheet, std::int32_t position,
                                                               std::int32_t jobBlockField1, std::int32_t tray,
                                                               std::int32_t width, std::int32_t height,
                                                               std::int32_t orientation) = 0;
    /// `value` goes to the engine connector as it is.
    virtual void commitMediaRegistrationParameters(const MediaInfo& medium, std::int32_t value) = 0;
    virtual ~ISemiAutomaticRegistrationProcedureServer() = default;
};

}  // namespace vek::iface::xtmi
