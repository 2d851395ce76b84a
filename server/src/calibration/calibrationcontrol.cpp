/*
 * Records when calibrations were performed, hands out the procedure and state servers, and passes
 * shading correction notifications to the client of the one open session. A performed calibration
 * goes through `stamp` to the engine connector and into a cached value, from which `read` answers
 * later; `read` asks the connector only while the cache is empty. Methods that touch member state
 * hold the active object's lock to their end, calls to the connector and the client included.
 */
#include "calibration/calibrationcontrol.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "calibration/common/todatetime.h"
#include "calibration/engineprocedureserver.h"
#include "calibration/gradation/autogradationadjustmentprocedureserver.h"
#include "calibration/gradation/autogradationadjustmentstateserver.h"
#include "calibration/ksel/kselprocedureserver.h"
#include "calibration/ksel/kselstateserver.h"
#include "calibration/registration/semiautomaticregistrationprocedureserver.h"
#include "calibration/shading/manualshadingcorrectionsettingsserver.h"
#include "calibration/shading/shadingcorrectionsession.h"
#include "skeleton/clientcall.h"
#include "vek/connector/calibration.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

CalibrationControl::~CalibrationControl() {
    VEK_TRACE("");
}

// `store` points to a member of the calibration connector, so that one body serves both kinds of
// calibration. The time is local and in whole seconds.
template <class Store>
void CalibrationControl::stamp(CalibrationDateTime& dateTime, Store store) {
    const Lock lock(activeObject_);
    const auto now = boost::posix_time::second_clock::local_time();
    // Stored before it is cached: if the connector throws, the cache keeps what it had and does
    // not show a time that was never stored.
    std::invoke(store, IXtmsHalvoConnector::getConnector()->calibration(), now);
    dateTime.get() = toDateTime(now);
}

template <class Load>
xtmi::DateTime CalibrationControl::read(CalibrationDateTime& dateTime, Load load) {
    const Lock lock(activeObject_);
    auto& known = dateTime.get();
    // If the load throws, the value stays empty and the next call tries again.
    if (!known) {
        known = toDateTime(std::invoke(load, IXtmsHalvoConnector::getConnector()->calibration()));
    }
    return *known;
}

void CalibrationControl::engineCalibrationPerformed() {
    stamp(engineCalibrationDateTime_, &ICalibrationConnector::storeEngineCalibrationTime);
}

void CalibrationControl::autoGradationAdjustmentCalibrationPerformed() {
    stamp(gradationCalibrationDateTime_, &ICalibrationConnector::storeAutoGradationAdjustmentCalibrationTime);
}

xtmi::DateTime CalibrationControl::getEngineCalibrationDateTime() {
    return read(engineCalibrationDateTime_, &ICalibrationConnector::loadEngineCalibrationTime);
}

xtmi::DateTime CalibrationControl::getAutoGradationAdjustmentCalibrationDateTime() {
    return read(gradationCalibrationDateTime_,
                &ICalibrationConnector::loadAutoGradationAdjustmentCalibrationTime);
}

std::shared_ptr<xtmi::IShadingCorrectionSession> CalibrationControl::createShadingCorrectionSession(
    std::shared_ptr<xtmi::IShadingCorrectionSessionClient> client) {
    const Lock lock(activeObject_);
    auto& kept = shadingCorrection_.get();
    // The session pointer marks a session as open. The check comes before the assignments, because
    // those would replace the client of the session that is in use.
    if (kept.session) {
        VEK_FATAL("Only one shading correction session allowed.");
    }
    kept.client = std::move(client);
    kept.session = std::make_shared<ShadingCorrectionSession>();
    return kept.session;
}

void CalibrationControl::releaseShadingCorrectionSession() {
    const Lock lock(activeObject_);
    // Drops both references, after which notifications go nowhere and a new session can be
    // created. A caller that still holds the old session keeps that object alive.
    shadingCorrection_.get() = {};
}

// Like the other getters that only create a server, this one touches no member and so takes no
// lock. The caller gets the sole reference that passes through here.
std::shared_ptr<xtmi::IEngineProcedureServer> CalibrationControl::getEngineProcedureServer() {
    return EngineProcedureServer::create();
}

std::shared_ptr<xtmi::IAutoGradationAdjustmentStateServer>
CalibrationControl::getAutoGradationAdjustmentStateServer() {
    return AutoGradationAdjustmentStateServer::create();
}

std::shared_ptr<xtmi::IAutoGradationAdjustmentProcedureServer>
CalibrationControl::getAutoGradationAdjustmentProcedureServer() {
    return AutoGradationAdjustmentProcedureServer::create();
}

std::shared_ptr<xtmi::IKselStateServer> CalibrationControl::getKselStateServer() {
    return KselStateServer::create();
}

std::shared_ptr<xtmi::IKselProcedureServer> CalibrationControl::getKselProcedureServer() {
    return KselProcedureServer::create();
}

void CalibrationControl::registerManualShadingCorrectionSettingsClient(
    std::shared_ptr<xtmi::IManualShadingCorrectionSettingsClient> client) {
    // The pointer to the server is a temporary that goes at the end of the statement. Nothing in
    // this class keeps the server for the client.
    ManualShadingCorrectionSettingsServer::create()->registerManualShadingCorrectionSettingsClient(
        std::move(client));
}

std::shared_ptr<xtmi::ISemiAutomaticRegistrationProcedureServer>
CalibrationControl::getSemiAutomaticRegistrationProcedureServer() {
    return SemiAutomaticRegistrationProcedureServer::create();
}

void CalibrationControl::relayShadingCorrectionNotification3() {
    tellShadingCorrectionClient(&xtmi::IShadingCorrectionSessionClient::shadingCorrectionNotification3);
}

void CalibrationControl::relayShadingCorrectionNotification1() {
    tellShadingCorrectionClient(&xtmi::IShadingCorrectionSessionClient::shadingCorrectionNotification1);
}

void CalibrationControl::relayShadingCorrectionNotification0() {
    tellShadingCorrectionClient(&xtmi::IShadingCorrectionSessionClient::shadingCorrectionNotification0);
}

void CalibrationControl::tellShadingCorrectionClient(
    void (xtmi::IShadingCorrectionSessionClient::*notification)()) {
    // Held through the call to the client, so a client that releases the session from within it
    // takes the same lock again on this thread.
    const Lock lock(activeObject_);
    // A reference of our own, because the client may release the session, and with it itself, in this call.
    if (const auto client = shadingCorrection_.get().client) {
        callClient(*activeObject_, notification, *client);
    }
}

}  // namespace vek::dvcprx::xtms_halvo
