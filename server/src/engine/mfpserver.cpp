#include "engine/mfpserver.h"

#include <utility>

#include "engine/autogradationadjustmentserver.h"
#include "engine/engineserver.h"
#include "engine/kselserver.h"
#include "engine/manualshadingcorrectionserver.h"

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

namespace {

VEK_REGION(Factory, "state", idle, creating_engine_server, creating_aga_server, creating_ksel_server,
           creating_msc_server)

using enum Factory;

}  // namespace

std::shared_ptr<MfpServer> MfpServer::create() {
    return start<MfpServer>(ao::IObjectFactory::GetObjectFactory()->createWaitableActiveObject("MfpServer"));
}

MfpServer::MfpServer(std::shared_ptr<ao::IActiveObject> activeObject)
    : StateMachine(std::move(activeObject), {{idle}}) {}

template <class Server, class Interface>
std::shared_ptr<Interface> MfpServer::make(Product<Interface>& product, State creating,
                                           std::string_view operation) {
    auto& server = product.server;
    const Transition call{in(idle), {assignNew(product.creation, server, &Server::create)}, to(creating)};
    const Transition reply{in(creating), {assign(product.release, server, nullptr)}, to(idle)};
    return implementedWithResult("mfpi::mfp_server::", call, server, reply, operation);
}

std::shared_ptr<mfpi::IEngineServer> MfpServer::newEngineServer() {
    return make<EngineServer>(engine_, creating_engine_server);
}

std::shared_ptr<mfpi::IAutoGradationAdjustmentServer> MfpServer::newAutoGradationAdjustmentServer() {
    return make<AutoGradationAdjustmentServer>(gradation_, creating_aga_server);
}

std::shared_ptr<mfpi::IKselServer> MfpServer::newKselServer() {
    return make<KselServer>(ksel_, creating_ksel_server);
}

std::shared_ptr<mfpi::IManualShadingCorrectionServer> MfpServer::newManualShadingCorrectionServer() {
    return make<ManualShadingCorrectionServer>(shading_, creating_msc_server);
}

}  // namespace vek::dvcprx::xtms_halvo

std::shared_ptr<vek::iface::mfpi::IMfpServer> vek::iface::mfpi::IMfpServer::Connect() {
    return dvcprx::xtms_halvo::MfpServer::create();
}
