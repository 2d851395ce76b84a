/*
 * Declares the meeting point of module and engine: objects registered by the module are held here
 * with shared ownership, while the engine's parts are reached by reference through the engine.
 */
#pragma once

#include <memory>
#include <mutex>

#include "simulator/namespaces.h"
#include "vek/connector/connector.h"

namespace vek::simulator {

class Engine;

/// The engine connector: it keeps what the module hands over, and leads to the engine's parts.
class Connector final : public IXtmsHalvoConnector {
public:
    // Just stores the reference. The engine builds this object before its own pointer to the parts
    // is set, so the engine's accessors must not be called from here.
    explicit Connector(Engine& engine) : engine_(engine) {}

    void registerCalibrationControl(std::shared_ptr<ICalibrationControl> control) override;
    void registerShutdown(std::shared_ptr<IShutdown> shutdown) override;
    void registerServiceServer(std::shared_ptr<IServiceServer> service) override;
    std::shared_ptr<IServiceServer> getRegisteredServiceServer() override;
    // Null until a control has been registered.
    std::shared_ptr<ICalibrationControl> registeredCalibrationControl();
    std::shared_ptr<IShutdown> registeredShutdown();

    void notifyShutdown() override;

    IStatusConnector& status() override;
    ICalibrationConnector& calibration() override;
    IMediaConnector& media() override;

    ICounterConnector& counters() override;
    IServiceConnector& service() override;
    IProductConnector& product() override;
    IFirmwareConnector& firmware() override;

private:
    Engine& engine_;
    // Guards the three pointers below; `engine_` never changes and needs no lock.
    std::mutex mutex_;
    std::shared_ptr<ICalibrationControl> calibrationControl_;
    std::shared_ptr<IShutdown> shutdown_;
    std::shared_ptr<IServiceServer> service_;
};

}  // namespace vek::simulator
