/*
 * Gives every printer event an empty body, so that a listener compiles with just the events it
 * handles and the others do nothing. A derived method needs `override`: with a slightly different
 * signature it would be a new function, and the empty body here would go on taking the event.
 */
#pragma once

#include <cstdint>
#include <string>

#include "vek/reference.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::dvcprx::xtms_halvo {

/// The printer's events, called by the engine connector on its own threads. A listener overrides those that
/// it needs.
class IPrinterStatusClient : public iface::IReference {
public:
    virtual void serviceModeChanged(bool /*on*/) {}
    // The number in a reserved name is the method's place in the class, counted from one: this is
    // the second, `reserved9` the ninth. A method inserted in between would break that count and
    // move the virtual functions after it.
    virtual void reserved2(std::int32_t) {}
    virtual void engineStateReported(std::int32_t /*state*/) {}
    virtual void engineMessageReported(std::int32_t /*code*/, const std::string& /*text*/) {}
    virtual void engineResetReported() {}
    virtual void maintenanceRequiredChanged(iface::xtmi::MaintenanceRequiredType) {}
    virtual void consumableChanged(const std::string& /*name*/, std::int32_t /*kind*/,
                                   const iface::xtmi::ConsumableStateInfo&) {}
    virtual void statusFlagEvent(bool /*flag*/) {}
    virtual void reserved9(std::int32_t) {}
    virtual void ambientTemperatureChanged(bool /*tooLow*/) {}
    virtual void partStateChanged(const std::string& /*name*/, const iface::xtmi::PartStateInfo&) {}
    // Taken by value, unlike the other texts here, so an override can move it into storage of its
    // own. A text that comes by reference has to be copied to outlive the call.
    virtual void consoleTextReceived(std::string /*text*/) {}
    virtual void enginePowerCycleReported() {}
    virtual void reserved14(std::int32_t) {}
    virtual void versionsAvailable(bool /*available*/) {}
    virtual void reserved16(std::int32_t) {}
    virtual void outputLocationChanged(const std::string& /*name*/,
                                       const iface::xtmi::OutputLocationStatus&) {}
    virtual void finishingConsumableChanged(const std::string& /*name*/, std::int32_t /*kind*/,
                                            const iface::xtmi::ConsumableStateInfo&) {}
    virtual void wasteContainerChanged(const std::string& /*name*/, iface::xtmi::WasteContainerStatus) {}
    virtual void reserved20(std::int32_t) {}
    virtual void puncherDieSetPresentChanged(iface::xtmi::DieInfo) {}
    virtual void reserved22(std::int32_t) {}
    virtual void reserved23(std::int32_t) {}
    virtual void reserved24(std::int32_t) {}
    virtual void reserved25(std::int32_t, std::int32_t) {}
    virtual void reserved26(std::int32_t) {}
    virtual void reserved27(std::int32_t, std::int32_t) {}
    virtual void reserved28(std::int32_t, std::int32_t) {}
    virtual void statusValueEvent(const iface::xtmi::StatusValue&) {}
};

}  // namespace vek::dvcprx::xtms_halvo
