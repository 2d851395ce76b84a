#pragma once

#include <cstdint>
#include <memory>

#include "vek/reference.h"

namespace vek::iface::mfpi {

/// Called on the engine server's thread.
class IEngineClient : public IReference {
public:
    /// The sessions are open; the connection events tell when they reach the engine.
    virtual void engineClientRegistered() = 0;
    /// The last call: the server lets go of the client after it.
    virtual void engineClientUnregistered() = 0;

    virtual void connectedToAccessor() = 0;
    virtual void disconnectedFromAccessor() = 0;
    virtual void connectedToVorn() = 0;
    virtual void disconnectedFromVorn() = 0;

    // What the engine reports unasked.
    virtual void scannerInfo(bool present) = 0;
    virtual void sensorInfo(bool present) = 0;
    virtual void sensorOperational(bool operational) = 0;

    virtual void scannerInfoInquired(bool present) = 0;
    virtual void failedToInquireScannerInfo() = 0;
    virtual void sensorInfoInquired(bool present) = 0;
    virtual void failedToInquireSensorInfo() = 0;
    virtual void sensorOperationalInquired(bool operational) = 0;
    virtual void failedToInquireSensorOperational() = 0;

    // The progress of the engine's procedure, whoever has started it.
    virtual void procedureBusy() = 0;
    virtual void procedureCompleted() = 0;
    virtual void procedureFailed() = 0;
    virtual void procedureSuspended(std::int32_t reason) = 0;
    virtual void abortingProcedure() = 0;
    virtual void failedToAbortProcedure() = 0;
    virtual void awaitingChartScan(std::int32_t chart) = 0;
    virtual void awaitingChartPrint(std::int32_t chart) = 0;
};

/// The engine's connection, equipment and procedure progress, for one client.
///
/// Every operation may be called from any thread and returns at once. A request ends in one result or one
/// failure, unless the client unregisters first; without a client it is dropped.
class IEngineServer : public IReference {
public:
    /// The server keeps `client`, in place of any earlier one, until it is unregistered.
    virtual void registerEngineClient(std::shared_ptr<IEngineClient> client) = 0;
    virtual void unregisterEngineClient() = 0;
    virtual void inquireScannerInfo() = 0;
    virtual void inquireSensorInfo() = 0;
    virtual void inquireSensorOperational() = 0;
    virtual void abortProcedure() = 0;
};

}  // namespace vek::iface::mfpi
