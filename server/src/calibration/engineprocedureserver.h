#pragma once

#include "calibration/common/frontserver.h"
#include "engine/iengineserver.h"
#include "vek/xtmi/engineprocedure.h"

namespace vek::dvcprx::xtms_halvo {

/// Passes a client's requests to an engine server of its own, and all that this reports back, both unchanged.
class EngineProcedureServer final
    : public xtmi::IEngineProcedureServer,
      public mfpi::IEngineClient,
      public FrontServer<EngineProcedureServer, xtmi::IEngineProcedureClient, mfpi::IEngineServer> {
public:
    using FrontServer::FrontServer;

    void registerEngineProcedureClient(std::shared_ptr<Client> client, std::int32_t unused) override;
    void unregisterEngineProcedureClient() override;
    void inquireScannerInfo() override { toEngine(&Engine::inquireScannerInfo); }
    void inquireSensorInfo() override { toEngine(&Engine::inquireSensorInfo); }
    void inquireSensorOperational() override { toEngine(&Engine::inquireSensorOperational); }
    void abortProcedure() override { toEngine(&Engine::abortProcedure); }

    void engineClientRegistered() override;
    void engineClientUnregistered() override;
    void connectedToAccessor() override { toClient(&Client::connectedToAccessor); }
    void disconnectedFromAccessor() override { toClient(&Client::disconnectedFromAccessor); }
    void connectedToVorn() override { toClient(&Client::connectedToVorn); }
    void disconnectedFromVorn() override { toClient(&Client::disconnectedFromVorn); }
    void scannerInfo(bool present) override { toClient(&Client::scannerInfo, present); }
    void sensorInfo(bool present) override { toClient(&Client::sensorInfo, present); }
    void sensorOperational(bool operational) override { toClient(&Client::sensorOperational, operational); }
    void scannerInfoInquired(bool present) override { toClient(&Client::scannerInfoInquired, present); }
    void failedToInquireScannerInfo() override { toClient(&Client::failedToInquireScannerInfo); }
    void sensorInfoInquired(bool present) override { toClient(&Client::sensorInfoInquired, present); }
    void failedToInquireSensorInfo() override { toClient(&Client::failedToInquireSensorInfo); }
    void sensorOperationalInquired(bool operational) override {
        toClient(&Client::sensorOperationalInquired, operational);
    }
    void failedToInquireSensorOperational() override { toClient(&Client::failedToInquireSensorOperational); }
    void procedureBusy() override { toClient(&Client::procedureBusy); }
    void procedureCompleted() override { toClient(&Client::procedureCompleted); }
    void procedureFailed() override { toClient(&Client::procedureFailed); }
    void procedureSuspended(std::int32_t reason) override { toClient(&Client::procedureSuspended, reason); }
    void abortingProcedure() override { toClient(&Client::abortingProcedure); }
    void failedToAbortProcedure() override { toClient(&Client::failedToAbortProcedure); }
    void awaitingChartScan(std::int32_t chart) override { toClient(&Client::awaitingChartScan, chart); }
    void awaitingChartPrint(std::int32_t chart) override { toClient(&Client::awaitingChartPrint, chart); }
};

}  // namespace vek::dvcprx::xtms_halvo
