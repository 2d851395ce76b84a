#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "core/shutdown.h"
#include "skeleton/activeserver.h"
#include "skeleton/iclientcontainer.h"
#include "skeleton/workposter.h"
#include "vek/epci.h"
#include "vek/mosk.h"
#include "vek/ruxi.h"
#include "vek/systemconfig.h"
#include "vek/xtmi/xtmi.h"

namespace vek::dvcprx::xtms_halvo {

class CalibrationControl;
class Server;
class Service;

bool isHighVolumeStackingModeActive();

/// A lock on the settings that all sessions follow. It keeps the module object, whose mutex it holds, alive.
struct SharedSettingsLock {
    std::shared_ptr<Server> owner;
    std::unique_lock<std::mutex> lock;  // Declared last, so that it is released first.
};

/// The module object. The host leads it through its lifecycle, clients get their sessions from it, and it
/// owns what all sessions share. Its public members may be called from any thread.
class Server final : public iface::mosk::Module,
                     public xtmi::IXtmi,
                     public WorkPoster<Server>,
                     public std::enable_shared_from_this<Server> {
public:
    Server();

    // mosk::Module
    void registerModule() override;
    void connectModule() override;
    void prepareModule() override;
    void stopModule() override;
    void disconnectModule() override;
    void terminateModule() override;

    // xtmi::IXtmi
    std::shared_ptr<xtmi::ISettings> createSettings(std::int32_t unused) override;
    std::shared_ptr<xtmi::IServerSession> createServerSession(const std::string& clientName) override;
    std::shared_ptr<iface::xtmitray::ITrayServer> getTrayServer(std::int32_t unused) override;
    std::shared_ptr<iface::xtmiprintererror::IPrinterErrorServer> getPrinterErrorServer(
        std::int32_t unused) override;
    std::shared_ptr<iface::xtmiscannererror::IScannerErrorServer> getScannerErrorServer(
        std::int32_t unused) override;
    std::shared_ptr<iface::xtmiprinterbillingcounter::IPrinterBillingCounterServer>
    getPrinterBillingCounterServer(std::int32_t unused) override;
    std::shared_ptr<iface::xtmiscannerbillingcounter::IScannerBillingCounterServer>
    getScannerBillingCounterServer(std::int32_t unused) override;
    std::shared_ptr<iface::xtmiwaitinfo::IWaitInfoServer> getWaitInfoServer(std::int32_t unused) override;
    std::shared_ptr<iface::xtmicolorcalibration::IColorCalibrationServer> getColorCalibrationServer(
        std::int32_t unused) override;
    std::shared_ptr<iface::xtmiconsumableblacklist::IConsumableBlacklistServer> getConsumableBlacklistServer(
        std::int32_t unused) override;

    std::shared_ptr<CalibrationControl> getCalibrationControl() const { return calibrationControl_; }
    /// Outside connect and disconnect: a fatal report and an empty pointer.
    std::shared_ptr<ruxi::IWebServerController> getWebServerController();

    /// To be held from the write of a setting that all sessions follow until its broadcast is posted, so that
    /// the last value that they hear is the one that holds.
    [[nodiscard]] SharedSettingsLock lockSharedSettings() {
        return {shared_from_this(), std::unique_lock(sharedSettingsMutex_)};
    }

    // Each of these reaches every session. The first makes the write too, and so takes that lock itself.
    void setHighVolumeStackingModeIfPossible(bool enable);
    void setMaxFillHeightValue(std::int32_t value);
    void setMinFillLevelPercentage(std::int32_t value);
    void engineStateChanged(Epci::EngineDevice device, Epci::EngineState state);

private:
    friend WorkPoster<Server>;
    class EpcEnginePowerListenerClient;

    enum class Phase { serving, stopping, stopped };

    struct InnerData {
        std::set<std::shared_ptr<IClientContainer>> clientContainers;
        Phase phase = Phase::serving;
        std::shared_ptr<ruxi::IRux> rux;
        std::shared_ptr<Epci::IEnginePowerControlManager> powerControlManager;
        std::shared_ptr<Epci::IEnginePowerListener> powerListenerRegistration;
        std::shared_ptr<systemconfig::ISystemConfig> systemConfig;
        std::shared_ptr<systemconfig::IEntry> configurationEntry;
    };

    /// What the lifecycle sets and the clients' threads read.
    struct OuterData {
        std::shared_ptr<ruxi::IEntry> moduleEntry;
        bool highVolumeStackingSupported = false;

        std::shared_ptr<iface::xtmiprintererror::IPrinterErrorServer> printerErrorServer;
        std::shared_ptr<iface::xtmiscannererror::IScannerErrorServer> scannerErrorServer;
        std::shared_ptr<iface::xtmicolorcalibration::IColorCalibrationServer> colorCalibrationServer;
        std::shared_ptr<iface::xtmitray::ITrayServer> trayServer;
        std::shared_ptr<iface::xtmiconsumableblacklist::IConsumableBlacklistServer> consumableBlacklistServer;
        std::shared_ptr<iface::xtmiprinterbillingcounter::IPrinterBillingCounterServer>
            printerBillingCounterServer;
        std::shared_ptr<iface::xtmiscannerbillingcounter::IScannerBillingCounterServer>
            scannerBillingCounterServer;
        std::shared_ptr<iface::xtmiwaitinfo::IWaitInfoServer> waitInfoServer;
    };

    template <class Operation, class Argument>
    void tellSessions(Operation operation, const Argument& argument);
    template <class Field>
    Field read(Field OuterData::*field);
    template <class Field>
    Field exchange(Field OuterData::*field, std::type_identity_t<Field> value);
    template <class Sibling>
    void connectSibling(std::shared_ptr<Sibling> OuterData::*field);
    template <class Sibling>
    std::shared_ptr<Sibling> sibling(std::shared_ptr<Sibling> OuterData::*field,
                                     std::string_view getter = __builtin_FUNCTION());

    void acknowledgeToPowerControl();
    void addContainer(const std::shared_ptr<IClientContainer>& container);
    void releaseContainer(const std::shared_ptr<IClientContainer>& container);
    void containerReleased(const std::shared_ptr<IClientContainer>& container);
    void confirmStopIfAllReleased();

    const std::shared_ptr<CalibrationControl> calibrationControl_;
    const std::shared_ptr<Shutdown> shutdown_ = std::make_shared<Shutdown>();
    const std::shared_ptr<Service> service_;
    const std::shared_ptr<ao::IActiveObject> activeObject_ = createActiveObject("XTMS Server");
    ao::Inner<InnerData> inner_{activeObject_};
    ao::Outer<OuterData> outer_{activeObject_};
    /// Not the active object's lock, which is never held across a call of the connector.
    std::mutex sharedSettingsMutex_;
};

}  // namespace vek::dvcprx::xtms_halvo
