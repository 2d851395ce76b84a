#pragma once

#include <cstdint>
#include <memory>

namespace vek::iface::xtmi {

/// Called on the server's thread. The result of a job says that the engine has accepted it; how it ends is
/// told to the client of an engine procedure server.
class IKselProcedureClient {
public:
    virtual void kselProcedureClientRegistered() = 0;
    virtual void kselProcedureClientUnregistered() = 0;
    virtual void printingKselRegistrationChart() = 0;
    virtual void failedToPrintKselRegistrationChart() = 0;
    virtual void scanningKselRegistrationChart() = 0;
    virtual void failedToScanKselRegistrationChart() = 0;
    virtual void kselCalibrationSlotSelected() = 0;
    virtual void failedToSelectKselCalibrationSlot() = 0;
    virtual void printingKselCalibrationChart() = 0;
    virtual void failedToPrintKselCalibrationChart() = 0;
    virtual void scanningKselCalibrationChart() = 0;
    virtual void failedToScanKselCalibrationChart() = 0;
    virtual void automaticKselRegistrationStarted() = 0;
    virtual void failedToStartAutomaticKselRegistration() = 0;
    virtual void automaticKselCalibrationStarted() = 0;
    virtual void failedToStartAutomaticKselCalibration() = 0;
    virtual ~IKselProcedureClient() = default;
};

/// Runs the KSEL procedures for one client. A slot is 1 to 3. For trays and sheets, see
/// "vek/xtmi/chartjob.h".
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters; a new registration has to wait until that is confirmed.
class IKselProcedureServer {
public:
    virtual void registerKselProcedureClient(std::shared_ptr<IKselProcedureClient> client) = 0;
    virtual void unregisterKselProcedureClient() = 0;

    virtual void printKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                            std::int32_t orientation, std::int32_t slot) = 0;
    virtual void scanKselRegistrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                           std::int32_t orientation, std::int32_t slot) = 0;
    virtual void selectKselCalibrationSlot(std::int32_t slot) = 0;
    virtual void printKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                           std::int32_t orientation) = 0;
    virtual void scanKselCalibrationChart(std::int32_t tray, std::int32_t width, std::int32_t height,
                                          std::int32_t orientation) = 0;
    virtual void startAutomaticKselRegistration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                                std::int32_t orientation, std::int32_t slot) = 0;
    virtual void startAutomaticKselCalibration(std::int32_t tray, std::int32_t width, std::int32_t height,
                                               std::int32_t orientation) = 0;
    virtual ~IKselProcedureServer() = default;
};

}  // namespace vek::iface::xtmi
