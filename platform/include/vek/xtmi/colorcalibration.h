#pragma once

#include <cstdint>
#include <memory>

#include "vek/xtmi/datetime.h"

namespace vek::iface::xtmi {

class IAutoGradationAdjustmentProcedureServer;
class IAutoGradationAdjustmentSettingsServer;
class IAutoGradationAdjustmentStateServer;
class IEngineProcedureServer;
class IKselProcedureServer;
class IKselSettingsClient;
class IKselStateServer;
class IManualShadingCorrectionSettingsClient;
class ISemiAutomaticRegistrationProcedureServer;
class IShadingCorrectionSession;
class IShadingCorrectionSessionClient;

/// Where every calibration starts; all sessions share it. Works on the caller's thread, which may be any.
/// Each call that asks for a server, or registers a settings client, makes a new server.
class IColorCalibration {
public:
    /// There is one at a time, which is kept with its client until `releaseShadingCorrectionSession`.
    virtual std::shared_ptr<IShadingCorrectionSession> createShadingCorrectionSession(
        std::shared_ptr<IShadingCorrectionSessionClient> client) = 0;
    virtual void releaseShadingCorrectionSession() = 0;

    virtual std::shared_ptr<IEngineProcedureServer> getEngineProcedureServer() = 0;
    /// The server stays, and keeps this object, until a client has registered with it and unregistered again.
    virtual std::shared_ptr<IAutoGradationAdjustmentSettingsServer>
    getAutoGradationAdjustmentSettingsServer() = 0;
    virtual std::shared_ptr<IAutoGradationAdjustmentStateServer> getAutoGradationAdjustmentStateServer() = 0;
    virtual std::shared_ptr<IAutoGradationAdjustmentProcedureServer>
    getAutoGradationAdjustmentProcedureServer() = 0;
    /// The client gets its server with `kselSettingsClientRegistered`.
    virtual void registerKselSettingsClient(std::shared_ptr<IKselSettingsClient> client) = 0;
    virtual std::shared_ptr<IKselStateServer> getKselStateServer() = 0;
    virtual std::shared_ptr<IKselProcedureServer> getKselProcedureServer() = 0;
    virtual void registerManualShadingCorrectionSettingsClient(
        std::shared_ptr<IManualShadingCorrectionSettingsClient> client) = 0;
    virtual std::shared_ptr<ISemiAutomaticRegistrationProcedureServer>
    getSemiAutomaticRegistrationProcedureServer() = 0;

    // A report that names a slot goes to the settings server of its kind that was made last, unless any such
    // server has lost its client since. That server must be done with its earlier updates.
    virtual void kselRegistrationPerformed(std::int32_t slot) = 0;
    virtual void kselCalibrationPerformed(std::int32_t slot) = 0;

    virtual DateTime getEngineCalibrationDateTime() = 0;
    virtual DateTime getAutoGradationAdjustmentCalibrationDateTime() = 0;

    virtual void autoGradationAdjustmentRegistrationPerformed(std::int32_t slot) = 0;
    /// Stamps the date of the gradation calibration.
    virtual void autoGradationAdjustmentCalibrationPerformed() = 0;
    virtual ~IColorCalibration() = default;
};

}  // namespace vek::iface::xtmi
