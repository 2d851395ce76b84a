#pragma once

#include <cstdint>
#include <memory>

namespace vek::iface::xtmi {

/// Called on the server's thread.
class IEngineProcedureClient {
public:
    virtual void engineProcedureClientRegistered() = 0;
    virtual void engineProcedureClientUnregistered() = 0;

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
    virtual ~IEngineProcedureClient() = default;
};

/// Tells one client of the engine's connection, its scanner and sensor, and how its procedures go.
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters; a new registration has to wait until that is confirmed.
class IEngineProcedureServer {
public:
    virtual void registerEngineProcedureClient(std::shared_ptr<IEngineProcedureClient> client,
                                               std::int32_t unused) = 0;
    virtual void unregisterEngineProcedureClient() = 0;
    virtual void inquireScannerInfo() = 0;
    virtual void inquireSensorInfo() = 0;
    virtual void inquireSensorOperational() = 0;
    virtual void abortProcedure() = 0;
    virtual ~IEngineProcedureServer() = default;
};

}  // namespace vek::iface::xtmi
