#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/iclientcontainer.h"
#include "skeleton/tenure.h"
#include "skeleton/workposter.h"
#include "vek/ao.h"
#include "vek/ruxi.h"
#include "vek/systemconfig.h"
#include "vek/xtmi/session.h"

namespace vek::dvcprx::xtms_halvo {

class PrinterStatusServer;
class ScannerStatusServer;
class Server;
struct SharedSettingsLock;

/// One client's door to the module. It shares the module object's active object with its two status servers.
class ServerSession final : public std::enable_shared_from_this<ServerSession>,
                            public WorkPoster<ServerSession>,
                            public IClientContainer,
                            public xtmi::IServerSession,
                            public xtmi::ISerial,
                            public xtmi::IEiServer,
                            public xtmi::IEngineBackupServer,
                            public xtmi::IMaintenanceCounterServer,
                            public xtmi::IZitraServer {
public:
    ServerSession(std::string name, const std::shared_ptr<Server>& server,
                  std::shared_ptr<ao::IActiveObject> activeObject);

    // IClientContainer
    void connect() override {}
    void releaseClients(std::function<void()> done) override;
    void printerEngineStateChanged(xtmi::PrintEngineState state) override;
    void scannerEngineStateChanged(xtmi::ScanEngineState state) override;

    // xtmi::IServerSession
    void release() override;
    std::shared_ptr<xtmi::ISwdlServer> getSwdlServer(std::shared_ptr<xtmi::ISwdlClient> client) override;
    std::shared_ptr<xtmi::ISerial> getSerial() override { return shared_from_this(); }
    std::shared_ptr<xtmi::IColorCalibration> getColorCalibration() override;
    std::shared_ptr<xtmi::IEiServer> getEiServer(std::int32_t /*unused*/) override {
        return shared_from_this();
    }
    std::shared_ptr<xtmi::IEngineBackupServer> getEngineBackupServer(
        std::shared_ptr<xtmi::IEngineBackupClient>) override {
        return shared_from_this();
    }
    std::shared_ptr<xtmi::IPrinterStatusServer> getPrinterStatus(
        std::shared_ptr<xtmi::IPrinterStatusServerClient> client) override;
    std::shared_ptr<xtmi::IScannerStatusServer> getScannerStatus(
        std::shared_ptr<xtmi::IScannerStatusServerClient> client) override;
    std::shared_ptr<xtmi::IServiceServer> getServiceServer(
        std::shared_ptr<xtmi::IServiceClient> client) override;
    std::shared_ptr<xtmi::IMaintenanceCounterServer> getMaintenanceCounterServer() override {
        return shared_from_this();
    }
    void reserved11() override {}
    std::shared_ptr<xtmi::IZitraServer> getZitraServer() override { return shared_from_this(); }
    void reserved13(std::shared_ptr<iface::IReference>) override {}

    // xtmi::ISerial
    std::vector<xtmi::SerialBilling> reserved1() override { return {}; }
    void reserved2(std::int32_t) override {}
    void reserved3(std::int32_t) override {}

    // xtmi::IEiServer
    void reserved1(std::int32_t, std::int32_t, std::int32_t) override {}
    void reserved2(std::int32_t, std::int32_t, std::int32_t) override {}
    std::int32_t getEiItem(const std::string& mri, const std::string& item) override;
    std::vector<std::string> reserved4(std::int32_t, std::int32_t) override { return {}; }

    // xtmi::IEngineBackupServer
    void reserved1(std::int32_t) override {}
    bool reserved2() override { return false; }
    void reserved3() override {}

    // xtmi::IMaintenanceCounterServer
    std::int32_t getMaintenanceCounter(const std::string& mri, const std::string& name) override;
    void setMaintenanceCounter(const std::string& mri, const std::string& name, std::int32_t value) override;

    // xtmi::IZitraServer
    void startZitraMode() override;
    void stopZitraMode() override;
    bool isZitraModeActive() override { return zitraMode_; }

    // From the module object, on "XTMS Server".
    void sendInitialUpdates(const std::shared_ptr<systemconfig::IEntry>& configuration);
    void setHighVolumeStackingMode(bool on);
    void setMaxFillHeightValue(std::int32_t value);
    void setMinFillLevelPercentage(std::int32_t value);

    // From the printer status server, on the client's thread. After `release` they do nothing.
    [[nodiscard]] SharedSettingsLock lockSharedSettings();
    void broadcastMaxFillHeight(std::int32_t value);
    void broadcastMinFillLevel(std::int32_t value);

private:
    friend WorkPoster<ServerSession>;

    struct InnerData {
        std::shared_ptr<ScannerStatusServer> scannerStatusServer;
        std::shared_ptr<PrinterStatusServer> printerStatusServer;
        /// Ended by `releaseClients`. A status server that comes after it is released at once.
        Tenure clientsTenure = Tenure::begun();
    };

    /// The module object, for the client's thread; empty after `release`.
    std::shared_ptr<Server> server();
    std::shared_ptr<ruxi::IWebServerController> webServerController();
    std::string registrationName(const char* statusServer) const;

    template <class StatusServer>
    void adopt(std::shared_ptr<StatusServer> InnerData::*place, std::shared_ptr<StatusServer> statusServer,
               const char* kind);
    template <class StatusServer>
    void releaseStatusServer(std::shared_ptr<StatusServer> InnerData::*place, const char* className,
                             const std::function<void()>& done);

    const std::string name_;
    const std::shared_ptr<ao::IActiveObject> activeObject_;
    ao::Outer<std::shared_ptr<Server>> server_;
    std::atomic<bool> zitraMode_{false};
    ao::Inner<InnerData> inner_;
};

}  // namespace vek::dvcprx::xtms_halvo
