#pragma once

#include <cstdint>
#include <memory>

#include "engine/slotinfo.h"
#include "vek/reference.h"

namespace vek::iface::mfpi {

/// Called on the server's thread, in the order in which the engine answers.
class IKselClient : public IReference {
public:
    virtual void kselClientRegistered() = 0;
    virtual void kselClientUnregistered() = 0;
    virtual void kselTurnedOff() = 0;
    virtual void failedToTurnOffKsel() = 0;
    virtual void kselTurnedOn() = 0;
    virtual void failedToTurnOnKsel() = 0;
    virtual void kselSlotInfoInquired(const KselSlotInfo& info) = 0;
    virtual void failedToInquireKselSlotInfo() = 0;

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
};

/// The engine side of KSEL colour calibration, for one client, which it holds until that unregisters.
///
/// Operations may be called from any thread and return at once. Each request ends in its result or its
/// failure, unless there is no client by then. The arguments are those of `xtmi::IKselProcedureServer`.
class IKselServer : public IReference {
public:
    /// Confirmed as soon as the session is open, whether or not the engine can be reached.
    virtual void registerKselClient(std::shared_ptr<IKselClient> client) = 0;
    virtual void unregisterKselClient() = 0;
    virtual void turnOffKsel() = 0;
    virtual void turnOnKsel() = 0;
    virtual void inquireKselSlotInfo(std::int32_t slot) = 0;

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
};

}  // namespace vek::iface::mfpi
