/*
 * Leads the module from one object to the engine's parts, and keeps the three objects that the
 * module registers. Registering and fetching share one mutex, as they may happen on different
 * threads; the lookups of parts just forward to the engine and take no lock.
 */
#include "simulator/connector.h"

#include "simulator/calibration.h"
#include "simulator/counters.h"
#include "simulator/engine.h"
#include "simulator/firmware.h"
#include "simulator/media.h"
#include "simulator/servicework.h"
#include "simulator/status.h"

namespace vek::simulator {

void Connector::registerCalibrationControl(std::shared_ptr<ICalibrationControl> control) {
    const std::lock_guard lock(mutex_);
    // Swapping leaves the previous object in the parameter, which dies after the lock is released.
    // Its destructor can therefore call back into the connector without a deadlock.
    calibrationControl_.swap(control);
}

void Connector::registerShutdown(std::shared_ptr<IShutdown> shutdown) {
    const std::lock_guard lock(mutex_);
    shutdown_.swap(shutdown);
}

void Connector::registerServiceServer(std::shared_ptr<IServiceServer> service) {
    const std::lock_guard lock(mutex_);
    service_.swap(service);
}

std::shared_ptr<IServiceServer> Connector::getRegisteredServiceServer() {
    const std::lock_guard lock(mutex_);
    // The copy keeps the object alive for the caller even if another one is registered meanwhile.
    return service_;
}

std::shared_ptr<ICalibrationControl> Connector::registeredCalibrationControl() {
    const std::lock_guard lock(mutex_);
    return calibrationControl_;
}

std::shared_ptr<IShutdown> Connector::registeredShutdown() {
    const std::lock_guard lock(mutex_);
    return shutdown_;
}

void Connector::notifyShutdown() {
    // This leaves a line and no more; the registered IShutdown is not called.
    engine_.responder().record("shutdown");
}

IStatusConnector& Connector::status() {
    return engine_.status();
}

ICalibrationConnector& Connector::calibration() {
    return engine_.calibration();
}

IMediaConnector& Connector::media() {
    return engine_.media();
}

IServiceConnector& Connector::service() {
    return engine_.serviceWork();
}

IProductConnector& Connector::product() {
    // The same object as behind `service()`, seen through another interface.
    return engine_.serviceWork();
}

IFirmwareConnector& Connector::firmware() {
    return engine_.firmware();
}

ICounterConnector& Connector::counters() {
    return engine_.counters();
}

}  // namespace vek::simulator
