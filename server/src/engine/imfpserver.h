#pragma once

#include <memory>

#include "vek/reference.h"

namespace vek::iface::mfpi {

class IAutoGradationAdjustmentServer;
class IEngineServer;
class IKselServer;
class IManualShadingCorrectionServer;

/// The factory of the engine-side servers.
///
/// Each operation blocks its caller until the factory's own active object has made the server. The caller is
/// the server's only owner; if the server cannot be made, it gets an empty pointer and there is a fatal
/// entry.
class IMfpServer : public IReference {
public:
    /// A new factory for every call.
    static std::shared_ptr<IMfpServer> Connect();

    virtual std::shared_ptr<IEngineServer> newEngineServer() = 0;
    virtual std::shared_ptr<IAutoGradationAdjustmentServer> newAutoGradationAdjustmentServer() = 0;
    virtual std::shared_ptr<IKselServer> newKselServer() = 0;
    virtual std::shared_ptr<IManualShadingCorrectionServer> newManualShadingCorrectionServer() = 0;
};

}  // namespace vek::iface::mfpi
