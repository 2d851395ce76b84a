#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/xtmi/siblings.h"

namespace vek::iface::xtmi {

class IServerSession;
class ISettings;

/// The device-management interface, where every client starts. Safe from any thread. The argument named
/// `unused` is ignored.
class IXtmi {
public:
    static void RegisterServer(std::shared_ptr<IXtmi> server);
    static void UnregisterServer();
    /// The registered server, or an empty pointer.
    static std::shared_ptr<IXtmi> Connect();

    virtual std::shared_ptr<ISettings> createSettings(std::int32_t unused) = 0;
    virtual std::shared_ptr<IServerSession> createServerSession(const std::string& clientName) = 0;

    // A sibling that is missing gives a fatal entry and an empty pointer.
    virtual std::shared_ptr<xtmitray::ITrayServer> getTrayServer(std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiprintererror::IPrinterErrorServer> getPrinterErrorServer(
        std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiscannererror::IScannerErrorServer> getScannerErrorServer(
        std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiprinterbillingcounter::IPrinterBillingCounterServer>
    getPrinterBillingCounterServer(std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiscannerbillingcounter::IScannerBillingCounterServer>
    getScannerBillingCounterServer(std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiwaitinfo::IWaitInfoServer> getWaitInfoServer(std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmicolorcalibration::IColorCalibrationServer> getColorCalibrationServer(
        std::int32_t unused) = 0;
    virtual std::shared_ptr<xtmiconsumableblacklist::IConsumableBlacklistServer> getConsumableBlacklistServer(
        std::int32_t unused) = 0;
    virtual ~IXtmi() = default;
};

}  // namespace vek::iface::xtmi
