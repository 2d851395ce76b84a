#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/connector/connector.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::iface::xtmi {
class ITrayClient;
}

namespace vek::dvcprx::xtms_halvo {

class IEngineStateListener;
class IPrinterConfigurationEventListener;
class IPrinterStatusClient;
class IScannerStatusClient;
class IStackerEventListener;

/// The part of the engine connector that reports the device's status and keeps its settings.
class IStatusConnector : public iface::IReference {
public:
    // Status clients are kept for good.
    virtual void registerPrinterStatusClient(const std::string& name,
                                             std::shared_ptr<IPrinterStatusClient> client) = 0;
    virtual void registerScannerStatusClient(const std::string& name,
                                             std::shared_ptr<IScannerStatusClient> client) = 0;

    // Removing a listener that is not there does nothing.
    virtual void addStackerEventListener(std::shared_ptr<IStackerEventListener> listener) = 0;
    virtual void removeStackerEventListener(std::shared_ptr<IStackerEventListener> listener) = 0;
    virtual void addEngineStateListener(std::shared_ptr<IEngineStateListener> listener) = 0;
    virtual void removeEngineStateListener(std::shared_ptr<IEngineStateListener> listener) = 0;
    virtual void addPrinterConfigurationEventListener(
        std::shared_ptr<IPrinterConfigurationEventListener> listener) = 0;
    virtual void removePrinterConfigurationEventListener(
        std::shared_ptr<IPrinterConfigurationEventListener> listener) = 0;
    virtual void registerTrayClient(std::shared_ptr<iface::xtmi::ITrayClient> client) = 0;
    virtual void unregisterTrayClient(std::shared_ptr<iface::xtmi::ITrayClient> client) = 0;

    virtual bool getEngineHighVolumeStackingMode() = 0;
    virtual void setEngineHighVolumeStackingMode(bool on) = 0;

    // Each fill limit has one value, which the connector must keep in the key/value store ("vek/plon.h"), as
    // "ATTR_MAX_FILL_HEIGHT_VALUE" and "ATTR_MIN_FILL_LEVEL_PERCENTAGE": clients also read and write it
    // there, as a setting, and the connector is not told. The value is the decimal number that the text
    // begins with. A store tells whether the value was kept; a failure is the connector's to report, and the
    // earlier value holds, so the module tells nobody of the new one.
    virtual std::int32_t readMaxFillHeight() = 0;
    virtual bool storeMaxFillHeight(std::int32_t height) = 0;
    virtual std::int32_t readMinFillLevelPercentage() = 0;
    virtual bool storeMinFillLevelPercentage(std::int32_t percentage) = 0;

    virtual std::int32_t getShiftingOffset() = 0;
    virtual void setShiftingOffset(std::int32_t offset) = 0;
    virtual void setEnginePartState(const std::string& name, const iface::xtmi::PartStateInfo& info) = 0;

    /// The password is a secret: it must not be traced, shown or stored.
    virtual void setZitraPassword(std::int32_t password) = 0;
    virtual void endZitraMode() = 0;

    // Requests of clients that the module passes on without knowing their meaning.
    virtual void passPrinterStatusRequest() = 0;
    virtual void passConsumableRequest(std::int32_t request, std::shared_ptr<iface::IReference> argument) = 0;
    virtual void passConsumableCommand() = 0;
    virtual void passFinishingRequest(std::int32_t request) = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
