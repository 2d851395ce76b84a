// The KSEL and gradation settings servers, and the links over which they hear of performed work.

#include "calibration/calibrationcontrol.h"
#include "calibration/gradation/autogradationadjustmentsettingsserver.h"
#include "calibration/ksel/kselsettingsserver.h"

namespace vek::dvcprx::xtms_halvo {

// Every call replaces the link to the server before, so performed work is reported to the latest
// one only.
void CalibrationControl::registerKselSettingsClient(std::shared_ptr<xtmi::IKselSettingsClient> client) {
    const Lock lock(activeObject_);
    const auto server = KselSettingsServer::create();
    // Set before anything is registered. If the release were called back during the registration,
    // an assignment after it would bring the link back.
    kselPerformedServer_.get() = server;
    // The performed client goes first, the order that `SettingsMachine` asks for: it takes a
    // settings client only from `performed_client_registered`.
    server->registerKselPerformedClient(shared_from_this());
    server->registerKselSettingsClient(std::move(client));
}

void CalibrationControl::kselRegistrationPerformed(std::int32_t slot) {
    const Lock lock(activeObject_);
    // Empty before the first registration and after a release; the report then has nowhere to go
    // and is dropped.
    if (const auto& server = kselPerformedServer_.get()) {
        server->kselRegistrationPerformed(slot);
    }
}

void CalibrationControl::kselCalibrationPerformed(std::int32_t slot) {
    const Lock lock(activeObject_);
    if (const auto& server = kselPerformedServer_.get()) {
        server->kselCalibrationPerformed(slot);
    }
}

void CalibrationControl::releaseKselPerformedServer() {
    const Lock lock(activeObject_);
    kselPerformedServer_.get().reset();
}

std::shared_ptr<xtmi::IAutoGradationAdjustmentSettingsServer>
CalibrationControl::getAutoGradationAdjustmentSettingsServer() {
    const Lock lock(activeObject_);
    const auto server = AutoGradationAdjustmentSettingsServer::create();
    gradationPerformedServer_.get() = server;
    // Done before the caller gets the server, so that the performed client has registered by the
    // time a settings client can.
    server->registerAutoGradationAdjustmentPerformedClient(shared_from_this());
    return server;
}

void CalibrationControl::autoGradationAdjustmentRegistrationPerformed(std::int32_t slot) {
    const Lock lock(activeObject_);
    if (const auto& server = gradationPerformedServer_.get()) {
        server->autoGradationAdjustmentRegistrationPerformed(slot);
    }
}

void CalibrationControl::releaseAutoGradationAdjustmentPerformedServer() {
    const Lock lock(activeObject_);
    gradationPerformedServer_.get().reset();
}

}  // namespace vek::dvcprx::xtms_halvo
