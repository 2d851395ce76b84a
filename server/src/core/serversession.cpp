/*
 * Gives one client its status servers and service objects, and relays what the module sends to
 * whichever status servers exist. A status server is created on the calling thread, then put in
 * its place by work posted through adopt, and the places are used on the active object's thread
 * only. releaseClients closes the session to newcomers and reports back when both places are
 * empty. The pointer to the module is different: release clears it under the lock, so other
 * methods copy it through server() and have to cope with null.
 */
#include "core/serversession.h"

#include "calibration/calibrationcontrol.h"
#include "core/printerstatusserver.h"
#include "core/scannerstatusserver.h"
#include "core/server.h"
#include "vek/connector/status.h"
#include "vek/trace.h"
#include "xtms_halvo/iserviceserver.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::int32_t zitraWebServer = 0;

// Takes back the three listeners that getPrinterStatus adds. Both release and releaseStatusServer
// can get here for the same server, so the connector must put up with the removal of a listener
// that is already gone.
void removeListeners(const std::shared_ptr<PrinterStatusServer>& server) {
    const auto connector = IXtmsHalvoConnector::getConnector();
    connector->status().removeStackerEventListener(server);
    connector->status().removeEngineStateListener(server);
    connector->status().removePrinterConfigurationEventListener(server);
}

/// The scanner status server is no listener.
void removeListeners(const std::shared_ptr<ScannerStatusServer>& /*server*/) {}

/// Registers `client` with the connector's service object, and returns that as an `Interface` if it is one.
template <class Interface, class Client>
std::shared_ptr<Interface> serviceFor(std::shared_ptr<Client> client,
                                      void (IServiceServer::*registerClient)(std::shared_ptr<Client>)) {
    const auto service = IXtmsHalvoConnector::getConnector()->getRegisteredServiceServer();
    if (service) {
        std::invoke(registerClient, *service, std::move(client));
    }
    // Without a registered service, `client` is dropped and the cast of the empty pointer gives an
    // empty pointer back.
    return std::dynamic_pointer_cast<Interface>(service);
}

}  // namespace

ServerSession::ServerSession(std::string name, const std::shared_ptr<Server>& server,
                             std::shared_ptr<ao::IActiveObject> activeObject)
    : name_(std::move(name)),
      activeObject_(std::move(activeObject)),
      server_(activeObject_, server),
      inner_(activeObject_) {}

// The place is written on the active object's thread, where the relaying methods read it without a
// lock. Until this work has run, the session passes nothing on to the new status server.
template <class StatusServer>
void ServerSession::adopt(std::shared_ptr<StatusServer> InnerData::*place,
                          std::shared_ptr<StatusServer> statusServer, const char* kind) {
    post([place, statusServer = std::move(statusServer), kind](InnerData& data) {
        if (data.clientsTenure.hasEnded()) {
            // The module has stopped meanwhile, and nobody would come to release this one.
            removeListeners(statusServer);
            // Nobody waits for this release, as the session has already answered for its clients,
            // so there is nothing to do afterwards.
            statusServer->releaseClients([] {});
            return;
        }
        if (data.*place) {
            VEK_FATAL("There can only be one %s status client per session", kind);
        }
        data.*place = statusServer;
    });
}

// Releases one status server and calls `done` if it was the last. With both present, the first
// callback finds the other place still filled and stays quiet, and the second calls `done`. The
// callback uses InnerData without a lock, so it has to come on the active object's thread.
template <class StatusServer>
void ServerSession::releaseStatusServer(std::shared_ptr<StatusServer> InnerData::*place,
                                        const char* className, const std::function<void()>& done) {
    // A copy, not a reference: the callback empties the place, and the object must outlive its own
    // releaseClients call.
    const auto statusServer = inner_.get().*place;
    if (!statusServer) {
        // Nothing to report here: releaseClients has dealt with the case of two empty places, so
        // the other server's callback will call `done`.
        return;
    }
    removeListeners(statusServer);
    statusServer->releaseClients([self = shared_from_this(), place, className, done] {
        auto& data = self->inner_.get();
        (data.*place).reset();
        VEK_TRACE("%s destructed for client [%s]", className, self->name_.c_str());
        if (!data.scannerStatusServer && !data.printerStatusServer) {
            done();
        }
    });
}

void ServerSession::releaseClients(std::function<void()> done) {
    dispatch([this, done = std::move(done)](InnerData& data) {
        // This comes first, so that an adopt still in the queue releases its status server itself
        // instead of filling a place that nobody will empty again.
        data.clientsTenure.end();
        // With no status server there is no callback to wait for, so `done` has to be called here.
        if (!data.scannerStatusServer && !data.printerStatusServer) {
            done();
            return;
        }
        releaseStatusServer(&InnerData::scannerStatusServer, "ScannerStatusServer", done);
        releaseStatusServer(&InnerData::printerStatusServer, "PrinterStatusServer", done);
    });
}

void ServerSession::printerEngineStateChanged(xtmi::PrintEngineState state) {
    if (const auto& printer = inner_.get().printerStatusServer) {
        printer->printerEngineStateChanged(state);
    }
}

void ServerSession::scannerEngineStateChanged(xtmi::ScanEngineState state) {
    if (const auto& scanner = inner_.get().scannerStatusServer) {
        scanner->scannerEngineStateChanged(state);
    }
}

void ServerSession::release() {
    // Posted because the places belong to the active object's thread, whereas the module pointer
    // below is guarded by the lock and can be cleared at once. From then on getColorCalibration
    // returns null and the broadcasts do nothing.
    post([](InnerData& data) {
        if (const auto& printer = data.printerStatusServer) {
            removeListeners(printer);
        }
    });
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    server_.get().reset();
}

std::shared_ptr<xtmi::ISwdlServer> ServerSession::getSwdlServer(std::shared_ptr<xtmi::ISwdlClient> client) {
    return serviceFor<xtmi::ISwdlServer>(std::move(client), &IServiceServer::registerSwdlClient);
}

std::shared_ptr<xtmi::IServiceServer> ServerSession::getServiceServer(
    std::shared_ptr<xtmi::IServiceClient> client) {
    return serviceFor<xtmi::IServiceServer>(std::move(client), &IServiceServer::registerServiceClient);
}

std::shared_ptr<xtmi::IColorCalibration> ServerSession::getColorCalibration() {
    const auto module = server();
    return module ? module->getCalibrationControl() : nullptr;
}

std::shared_ptr<xtmi::IPrinterStatusServer> ServerSession::getPrinterStatus(
    std::shared_ptr<xtmi::IPrinterStatusServerClient> client) {
    // The server reads the fill limits, and must hear of every write that comes after that.
    const auto lock = lockSharedSettings();
    auto printer =
        std::make_shared<PrinterStatusServer>(std::move(client), activeObject_, shared_from_this());
    const auto connector = IXtmsHalvoConnector::getConnector();
    connector->status().registerPrinterStatusClient(registrationName("PrinterStatusServer"), printer);
    connector->status().addStackerEventListener(printer);
    connector->status().addEngineStateListener(printer);
    connector->status().addPrinterConfigurationEventListener(printer);
    // Posted while the settings lock is still held. A later write of a limit has to wait for that
    // lock, so its broadcast is queued behind this work and finds the printer server in its place.
    adopt(&InnerData::printerStatusServer, printer, "printer");
    return printer;
}

// Needs no settings lock, unlike getPrinterStatus, since the scanner status server keeps none of
// the shared settings.
std::shared_ptr<xtmi::IScannerStatusServer> ServerSession::getScannerStatus(
    std::shared_ptr<xtmi::IScannerStatusServerClient> client) {
    auto scanner =
        std::make_shared<ScannerStatusServer>(std::move(client), activeObject_, shared_from_this());
    IXtmsHalvoConnector::getConnector()->status().registerScannerStatusClient(
        registrationName("ScannerStatusServer"), scanner);
    adopt(&InnerData::scannerStatusServer, scanner, "scanner");
    return scanner;
}

void ServerSession::startZitraMode() {
    if (const auto controller = webServerController()) {
        controller->start(zitraWebServer);
    }
    zitraMode_ = true;
}

void ServerSession::stopZitraMode() {
    IXtmsHalvoConnector::getConnector()->status().endZitraMode();
    // The flag goes down before the web server is stopped, mirroring startZitraMode, where it goes
    // up after the start.
    zitraMode_ = false;
    if (const auto controller = webServerController()) {
        controller->stop(zitraWebServer);
    }
}

// Called through Server::tellSessions on the active object's thread. `configuration` is null if
// the module found no entry, so the printer status server has to allow for that.
void ServerSession::sendInitialUpdates(const std::shared_ptr<systemconfig::IEntry>& configuration) {
    const auto& data = inner_.get();
    if (data.printerStatusServer) {
        data.printerStatusServer->sendInitialUpdates(configuration);
    }
    if (data.scannerStatusServer) {
        data.scannerStatusServer->sendInitialUpdates();
    }
}

void ServerSession::setHighVolumeStackingMode(bool on) {
    if (const auto& printer = inner_.get().printerStatusServer) {
        printer->highVolumeStackingModeChanged(on);
    }
}

void ServerSession::setMaxFillHeightValue(std::int32_t value) {
    if (const auto& printer = inner_.get().printerStatusServer) {
        printer->maxFillHeightChanged(value);
    }
}

void ServerSession::setMinFillLevelPercentage(std::int32_t value) {
    if (const auto& printer = inner_.get().printerStatusServer) {
        printer->minFillLevelChanged(value);
    }
}

// After release this gives an empty lock, with no owner and no mutex, and the caller carries on
// without keeping others out. Otherwise the result keeps the module alive until the mutex is free
// again.
SharedSettingsLock ServerSession::lockSharedSettings() {
    const auto module = server();
    return module ? module->lockSharedSettings() : SharedSettingsLock();
}

// Goes up to the module and comes back by posted work to all its sessions, this one included,
// through setMaxFillHeightValue. Hold the lock from lockSharedSettings from the write of the value
// until this returns.
void ServerSession::broadcastMaxFillHeight(std::int32_t value) {
    if (const auto module = server()) {
        module->setMaxFillHeightValue(value);
    }
}

void ServerSession::broadcastMinFillLevel(std::int32_t value) {
    if (const auto module = server()) {
        module->setMinFillLevelPercentage(value);
    }
}

// Returns a copy made under the lock, which keeps the module alive for the caller even if release
// clears the pointer at that moment.
std::shared_ptr<Server> ServerSession::server() {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return server_.get();
}

std::shared_ptr<ruxi::IWebServerController> ServerSession::webServerController() {
    const auto module = server();
    return module ? module->getWebServerController() : nullptr;
}

// The client's name tells the sessions apart: "panel" gives "XTMS ServerSession (panel)
// PrinterStatusServer".
std::string ServerSession::registrationName(const char* statusServer) const {
    return "XTMS ServerSession (" + name_ + ") " + statusServer;
}

}  // namespace vek::dvcprx::xtms_halvo
