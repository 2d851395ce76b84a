#include "calibration/engineprocedureserver.h"

#include <utility>

namespace vek::dvcprx::xtms_halvo {

void EngineProcedureServer::registerEngineProcedureClient(std::shared_ptr<Client> client,
                                                          std::int32_t /*unused*/) {
    schedule([this, client = std::move(client)] {
        attach(client, &mfpi::IMfpServer::newEngineServer, &Engine::registerEngineClient);
    });
}

void EngineProcedureServer::unregisterEngineProcedureClient() {
    schedule(
        [this] { beginDetach(&Engine::unregisterEngineClient, &Client::engineProcedureClientUnregistered); });
}

void EngineProcedureServer::engineClientRegistered() {
    toClient(&Client::engineProcedureClientRegistered);
}

void EngineProcedureServer::engineClientUnregistered() {
    schedule([this] { detach(&Client::engineProcedureClientUnregistered); });
}

}  // namespace vek::dvcprx::xtms_halvo
