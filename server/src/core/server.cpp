/*
 * Takes the module through its lifecycle and spreads settings and engine states to the client
 * containers. Lifecycle work is mostly posted to the active object, where InnerData is used
 * without a lock; OuterData goes through read and exchange, which take the lock, so that the
 * clients' threads can get at it directly. The stop step is the one that waits: it asks each
 * container to release its clients and is confirmed when the last one has reported back. The
 * disconnect step then gives up what the register and connect steps obtained.
 */
#include "core/server.h"

#include "calibration/calibrationcontrol.h"
#include "core/enginepower.h"
#include "core/serversession.h"
#include "core/settings.h"
#include "service/service.h"
#include "vek/connector/status.h"
#include "vek/plon.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr const char* componentName = "XTMS_Halvo";

// The sibling getters share one template, so their trace names are put together here:
// "getTrayServer" gives "vek::dvcprx::xtms_halvo::Server::getTrayServer".
std::string memberName(std::string_view member) {
    return std::string("vek::dvcprx::xtms_halvo::Server::").append(member);
}

}  // namespace

bool isHighVolumeStackingModeActive() {
    return IXtmsHalvoConnector::getConnector()->status().getEngineHighVolumeStackingMode();
}

// Brings power control's calls over to the server. It holds a strong reference, so the server
// lives at least as long as this listener does.
class Server::EpcEnginePowerListenerClient final : public Epci::IEnginePowerListenerClient {
public:
    explicit EpcEnginePowerListenerClient(std::shared_ptr<Server> server) : server_(std::move(server)) {}

    void engineStateChanged(Epci::EngineDevice device, Epci::EngineState state) override {
        server_->engineStateChanged(device, state);
    }
    void reserved2() override {}
    void acknowledgementRequested() override { server_->acknowledgeToPowerControl(); }

private:
    const std::shared_ptr<Server> server_;
};

// The service sits in the same set as the sessions, and the cast passes over it. Call this from
// posted work only, as it walks InnerData without a lock.
template <class Operation, class Argument>
void Server::tellSessions(Operation operation, const Argument& argument) {
    for (const auto& container : inner_.get().clientContainers) {
        if (auto* const session = dynamic_cast<ServerSession*>(container.get())) {
            std::invoke(operation, *session, argument);
        }
    }
}

// Returns a copy, so the caller can go on using the object behind a pointer field after the lock
// is gone, even if the lifecycle clears the field meanwhile.
template <class Field>
Field Server::read(Field OuterData::*field) {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return outer_.get().*field;
}

// `type_identity_t` leaves `Field` to be deduced from the member pointer alone, which is what lets
// callers pass a plain nullptr. The old value goes back to the caller, so that whatever it owned
// is destroyed after the lock is released, not under it.
template <class Field>
Field Server::exchange(Field OuterData::*field, std::type_identity_t<Field> value) {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return std::exchange(outer_.get().*field, std::move(value));
}

// If there is no library to connect to, the field stays empty, and the matching getter reports
// that when a client asks.
template <class Sibling>
void Server::connectSibling(std::shared_ptr<Sibling> OuterData::*field) {
    if (const auto library = iface::ISiblingServer<Sibling>::Connect()) {
        exchange(field, library->getServer());
    }
}

// The default for `getter` is evaluated where the call stands, so a call from getWaitInfoServer
// passes "getWaitInfoServer". Wrapping that call in another helper would put the helper's name in
// the trace. A missing sibling is reported and then returned as an empty pointer.
template <class Sibling>
std::shared_ptr<Sibling> Server::sibling(std::shared_ptr<Sibling> OuterData::*field,
                                         std::string_view getter) {
    VEK_TRACE_FOR(memberName(getter), 2, "");
    auto server = read(field);
    if (!server) {
        VEK_FATAL_FOR(memberName(getter), "No server");
    }
    return server;
}

Server::Server()
    : Module("XTMS_SERVER Module"),
      calibrationControl_(std::make_shared<CalibrationControl>()),
      service_(std::make_shared<Service>()) {}

void Server::registerModule() {
    service_->admitClients();
    RegisterServer(shared_from_this());

    connectSibling(&OuterData::printerErrorServer);
    connectSibling(&OuterData::scannerErrorServer);
    connectSibling(&OuterData::colorCalibrationServer);
    connectSibling(&OuterData::trayServer);
    connectSibling(&OuterData::consumableBlacklistServer);
    connectSibling(&OuterData::printerBillingCounterServer);
    connectSibling(&OuterData::scannerBillingCounterServer);
    connectSibling(&OuterData::waitInfoServer);

    const auto connector = IXtmsHalvoConnector::getConnector();
    connector->registerCalibrationControl(calibrationControl_);
    connector->registerShutdown(shutdown_);
    connector->registerServiceServer(service_);

    post([this](InnerData& data) {
        // The phase has to come before addContainer, which in any other phase would release the
        // service at once. After an earlier stop the phase is still `stopped` here.
        data.phase = Phase::serving;
        addContainer(service_);
        data.systemConfig = systemconfig::ISystemConfig::Connect();
        data.configurationEntry = data.systemConfig ? data.systemConfig->getEntry(componentName) : nullptr;
        // Without a configuration entry the mode counts as unsupported, and
        // setHighVolumeStackingModeIfPossible ignores its calls.
        exchange(&OuterData::highVolumeStackingSupported,
                 data.configurationEntry &&
                     data.configurationEntry->getDeviceDescription().supportsHighVolumeStacking());
        confirmRegisterModule();
    });
}

void Server::connectModule() {
    post([this](InnerData& data) {
        data.rux = ruxi::IRux::Connect();
        exchange(&OuterData::moduleEntry, data.rux ? data.rux->getEntry(componentName) : nullptr);

        service_->connect();

        data.powerControlManager = Epci::IEnginePowerControlManager::Connect();
        if (data.powerControlManager) {
            data.powerListenerRegistration = data.powerControlManager->registerListener(
                "XTMS Halvo server", std::make_shared<EpcEnginePowerListenerClient>(shared_from_this()));
        }

        service_->unzipFirmware();
        confirmConnectModule();
    });
}

void Server::prepareModule() {
    post([this](InnerData& data) {
        // This reaches the sessions that are in the set by now; addContainer itself sends no
        // updates. The configuration entry may be null and is passed on as it is.
        tellSessions(&ServerSession::sendInitialUpdates, data.configurationEntry);
        confirmPrepareModule();
    });
}

void Server::stopModule() {
    post([this](InnerData& data) {
        data.phase = Phase::stopping;
        // containerReleased posts its erase instead of making it on the spot, so the set does not
        // change under this loop.
        for (const auto& container : data.clientContainers) {
            releaseContainer(container);
        }
        // With an empty set no release would report back, and the stop would never be confirmed
        // without this call.
        confirmStopIfAllReleased();
    });
}

void Server::disconnectModule() {
    // Each object is ended before the one it came from is let go: the module entry before `rux`,
    // the registration before the power control manager, the configuration entry before the system
    // configuration.
    post([this](InnerData& data) {
        plon::disconnect();

        // Taking the entry out first means that getWebServerController finds none from here on,
        // and that disconnect runs without the lock.
        if (const auto entry = exchange(&OuterData::moduleEntry, nullptr)) {
            entry->disconnect();
        }
        data.rux.reset();

        if (const auto registration = std::exchange(data.powerListenerRegistration, nullptr)) {
            registration->unregister();
        }
        data.powerControlManager.reset();

        if (const auto entry = std::exchange(data.configurationEntry, nullptr)) {
            entry->release();
        }
        data.systemConfig.reset();

        confirmDisconnectModule();
    });
}

void Server::terminateModule() {
    UnregisterServer();
    confirmTerminateModule();
}

// Runs on the active object's thread. The container goes into the set even when it comes too late,
// so that a stop still under way waits for its release as well.
void Server::addContainer(const std::shared_ptr<IClientContainer>& container) {
    auto& data = inner_.get();
    data.clientContainers.insert(container);
    if (data.phase != Phase::serving) {
        releaseContainer(container);  // It came too late for the stop step's own round.
    }
}

// The callback holds the server and the container, so both stay alive until the release has been
// reported, however long that takes.
void Server::releaseContainer(const std::shared_ptr<IClientContainer>& container) {
    container->releaseClients([self = shared_from_this(), container] { self->containerReleased(container); });
}

void Server::containerReleased(const std::shared_ptr<IClientContainer>& container) {
    // The callback may come from the container's own work, so the erase is queued to run by itself
    // on the active object.
    post([this, container](InnerData& data) {
        data.clientContainers.erase(container);
        confirmStopIfAllReleased();
    });
}

// Called after each change that could complete the stop. With the service and two sessions, the
// first two releases leave the set at two and then one, and the third empties it and confirms.
// Moving on to `stopped` keeps a container that is added and released later from confirming a
// second time.
void Server::confirmStopIfAllReleased() {
    auto& data = inner_.get();
    if (data.phase == Phase::stopping && data.clientContainers.empty()) {
        data.phase = Phase::stopped;
        confirmStopModule();
    }
}

std::shared_ptr<xtmi::ISettings> Server::createSettings(std::int32_t /*unused*/) {
    return std::make_shared<Settings>(shared_from_this());
}

// The session shares the server's active object, so its posted work and the server's run on the
// same thread and need no lock between them. It is returned before it is in the set.
std::shared_ptr<xtmi::IServerSession> Server::createServerSession(const std::string& clientName) {
    auto session = std::make_shared<ServerSession>(clientName, shared_from_this(), activeObject_);
    post([this, session](InnerData&) { addContainer(session); });
    return session;
}

std::shared_ptr<iface::xtmitray::ITrayServer> Server::getTrayServer(std::int32_t /*unused*/) {
    return sibling(&OuterData::trayServer);
}

std::shared_ptr<iface::xtmiprintererror::IPrinterErrorServer> Server::getPrinterErrorServer(
    std::int32_t /*unused*/) {
    return sibling(&OuterData::printerErrorServer);
}

std::shared_ptr<iface::xtmiscannererror::IScannerErrorServer> Server::getScannerErrorServer(
    std::int32_t /*unused*/) {
    return sibling(&OuterData::scannerErrorServer);
}

std::shared_ptr<iface::xtmiprinterbillingcounter::IPrinterBillingCounterServer>
Server::getPrinterBillingCounterServer(std::int32_t /*unused*/) {
    return sibling(&OuterData::printerBillingCounterServer);
}

std::shared_ptr<iface::xtmiscannerbillingcounter::IScannerBillingCounterServer>
Server::getScannerBillingCounterServer(std::int32_t /*unused*/) {
    return sibling(&OuterData::scannerBillingCounterServer);
}

std::shared_ptr<iface::xtmiwaitinfo::IWaitInfoServer> Server::getWaitInfoServer(std::int32_t /*unused*/) {
    return sibling(&OuterData::waitInfoServer);
}

std::shared_ptr<iface::xtmicolorcalibration::IColorCalibrationServer> Server::getColorCalibrationServer(
    std::int32_t /*unused*/) {
    return sibling(&OuterData::colorCalibrationServer);
}

std::shared_ptr<iface::xtmiconsumableblacklist::IConsumableBlacklistServer>
Server::getConsumableBlacklistServer(std::int32_t /*unused*/) {
    return sibling(&OuterData::consumableBlacklistServer);
}

std::shared_ptr<ruxi::IWebServerController> Server::getWebServerController() {
    const auto entry = read(&OuterData::moduleEntry);
    if (!entry) {
        VEK_FATAL("No server");
        return nullptr;
    }
    return entry->getWebServerController();
}

void Server::setHighVolumeStackingModeIfPossible(bool enable) {
    // The check does not look at `enable`, so a call to switch the mode off is ignored as well.
    if (!read(&OuterData::highVolumeStackingSupported)) {
        VEK_TRACE("Trying to enable high volume stacking mode while it is not supported; ignoring");
        return;
    }
    const auto lock = lockSharedSettings();
    // This must be read before the write, or the comparison below would find no change. The
    // connector gets the value in either case, but the sessions hear only of a change: switching
    // on twice in a row posts one round.
    const bool current = isHighVolumeStackingModeActive();
    IXtmsHalvoConnector::getConnector()->status().setEngineHighVolumeStackingMode(enable);
    if (current != enable) {
        post([this, enable](InnerData&) { tellSessions(&ServerSession::setHighVolumeStackingMode, enable); });
    }
}

// Makes no write and takes no lock. A caller that has stored the new value should still hold the
// lock from lockSharedSettings here, and as the mutex is not recursive, locking it again in this
// call would hang.
void Server::setMaxFillHeightValue(std::int32_t value) {
    post([this, value](InnerData&) { tellSessions(&ServerSession::setMaxFillHeightValue, value); });
}

void Server::setMinFillLevelPercentage(std::int32_t value) {
    post([this, value](InnerData&) { tellSessions(&ServerSession::setMinFillLevelPercentage, value); });
}

void Server::engineStateChanged(Epci::EngineDevice device, Epci::EngineState state) {
    post([device, state](InnerData& data) {
        // Unlike tellSessions, this goes to all containers, the service included, through the
        // common interface. The state is converted once, before the round.
        const auto tellAll = [&data](auto operation, auto converted) {
            for (const auto& container : data.clientContainers) {
                std::invoke(operation, *container, converted);
            }
        };

        VEK_TRACE("%s State changed: %s", ToString(device).c_str(), ToString(state).c_str());
        if (device == Epci::EngineDevice::printer) {
            tellAll(&IClientContainer::printerEngineStateChanged, convertEpcPrinterStateToXtmi(state));
        } else if (device == Epci::EngineDevice::scanner) {
            tellAll(&IClientContainer::scannerEngineStateChanged, convertEpcScannerStateToXtmi(state));
        } else {
            VEK_FATAL_AS(enginePowerSeverity, VEK_FATAL_CODE, "Unknown engine_device %d",
                         static_cast<int>(device));
        }
    });
}

// Posted because the registration belongs to the active object's thread. A request that arrives
// while registerListener is still running is thus handled after the registration is stored, and
// one that comes after the disconnect step is dropped.
void Server::acknowledgeToPowerControl() {
    post([](InnerData& data) {
        if (data.powerListenerRegistration) {
            data.powerListenerRegistration->acknowledge();
        }
    });
}

}  // namespace vek::dvcprx::xtms_halvo
