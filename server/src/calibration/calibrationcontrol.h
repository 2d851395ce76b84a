/*
 * Brings together the reports of performed calibrations and the clients that ask for sessions,
 * servers and calibration times. It keeps two cached times, a link to the latest KSEL settings
 * server and one to the latest gradation settings server, and the open shading correction session,
 * all bound to one active object. The settings servers are given a shared pointer to this object,
 * so a `std::shared_ptr` must own it before they are requested: `shared_from_this` throws
 * otherwise.
 */
#pragma once

#include <memory>
#include <optional>

#include "calibration/gradation/iautogradationadjustmentperformed.h"
#include "calibration/ksel/ikselperformed.h"
#include "skeleton/activeserver.h"
#include "vek/xtmi/colorcalibration.h"
#include "xtms_halvo/icalibrationcontrol.h"

namespace vek::dvcprx::xtms_halvo {

/// The module's one colour calibration server. Everything runs on the caller's thread; the active object
/// serves as the lock, and reports what the shading correction client throws.
class CalibrationControl final : public ICalibrationControl,
                                 public xtmi::IColorCalibration,
                                 public gradation_serveri::IAutoGradationAdjustmentPerformedClient,
                                 public ksel_settings_serveri::IKselPerformedClient,
                                 public std::enable_shared_from_this<CalibrationControl> {
public:
    ~CalibrationControl() override;

    // ICalibrationControl
    void engineCalibrationPerformed() override;
    void relayShadingCorrectionNotification3() override;
    void relayShadingCorrectionNotification1() override;
    void relayShadingCorrectionNotification0() override;

    // xtmi::IColorCalibration
    std::shared_ptr<xtmi::IShadingCorrectionSession> createShadingCorrectionSession(
        std::shared_ptr<xtmi::IShadingCorrectionSessionClient> client) override;
    void releaseShadingCorrectionSession() override;

    std::shared_ptr<xtmi::IEngineProcedureServer> getEngineProcedureServer() override;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsServer> getAutoGradationAdjustmentSettingsServer()
        override;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer> getAutoGradationAdjustmentStateServer()
        override;
    std::shared_ptr<xtmi::IAutoGradationAdjustmentProcedureServer> getAutoGradationAdjustmentProcedureServer()
        override;
    // Returns no server, unlike the gradation counterpart: the client is handed to a server that
    // is created in the call.
    void registerKselSettingsClient(std::shared_ptr<xtmi::IKselSettingsClient> client) override;
    std::shared_ptr<xtmi::IKselStateServer> getKselStateServer() override;
    std::shared_ptr<xtmi::IKselProcedureServer> getKselProcedureServer() override;
    void registerManualShadingCorrectionSettingsClient(
        std::shared_ptr<xtmi::IManualShadingCorrectionSettingsClient> client) override;
    std::shared_ptr<xtmi::ISemiAutomaticRegistrationProcedureServer>
    getSemiAutomaticRegistrationProcedureServer() override;

    // Forwarded to the latest KSEL settings server, and dropped if there is none.
    void kselRegistrationPerformed(std::int32_t slot) override;
    void kselCalibrationPerformed(std::int32_t slot) override;

    // Once a time is known it comes from the cache, so a change made in the connector by another
    // route goes unnoticed.
    xtmi::DateTime getEngineCalibrationDateTime() override;
    xtmi::DateTime getAutoGradationAdjustmentCalibrationDateTime() override;

    void autoGradationAdjustmentRegistrationPerformed(std::int32_t slot) override;
    // Stamps the time and needs no settings server, whereas the KSEL counterpart forwards a slot
    // to one.
    void autoGradationAdjustmentCalibrationPerformed() override;

    // The two performed clients
    void releaseAutoGradationAdjustmentPerformedServer() override;
    // Drops the link made by `registerKselSettingsClient`. KSEL reports are then ignored until
    // another client is registered.
    void releaseKselPerformedServer() override;

private:
    using Lock = ao::IActiveObject::scoped_lock;
    /// Empty until it is stamped, or loaded from the engine connector.
    using CalibrationDateTime = ao::Outer<std::optional<xtmi::DateTime>>;

    // Both are set together and cleared together. `session` tells whether a session is open;
    // `client` may be empty even then, and notifications are dropped.
    struct ShadingCorrection {
        std::shared_ptr<xtmi::IShadingCorrectionSession> session;
        std::shared_ptr<xtmi::IShadingCorrectionSessionClient> client;
    };

    void tellShadingCorrectionClient(void (xtmi::IShadingCorrectionSessionClient::*notification)());
    // This template and `read` are defined in calibrationcontrol.cpp, so another source file that
    // called them would not link without an instantiation there.
    template <class Store>
    void stamp(CalibrationDateTime& dateTime, Store store);
    template <class Load>
    xtmi::DateTime read(CalibrationDateTime& dateTime, Load load);

    // Has to stay the first member: those below are constructed from it in order of declaration,
    // and destroyed before it.
    const std::shared_ptr<ao::IActiveObject> activeObject_ = createActiveObject("XTMS CalibrationControl");
    CalibrationDateTime engineCalibrationDateTime_{activeObject_};
    CalibrationDateTime gradationCalibrationDateTime_{activeObject_};
    ao::Outer<std::shared_ptr<ksel_settings_serveri::IKselPerformedServer>> kselPerformedServer_{
        activeObject_};
    ao::Outer<std::shared_ptr<gradation_serveri::IAutoGradationAdjustmentPerformedServer>>
        gradationPerformedServer_{activeObject_};
    ao::Outer<ShadingCorrection> shadingCorrection_{activeObject_};
};

}  // namespace vek::dvcprx::xtms_halvo
