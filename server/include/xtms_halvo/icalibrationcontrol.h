#pragma once

#include "vek/reference.h"

namespace vek::dvcprx::xtms_halvo {

/// What the engine connector reports of calibrations, from any thread.
class ICalibrationControl : public iface::IReference {
public:
    virtual void engineCalibrationPerformed() = 0;

    // Each calls the client of the shading correction session, if there is one, before it returns.
    virtual void relayShadingCorrectionNotification3() = 0;
    virtual void relayShadingCorrectionNotification1() = 0;
    virtual void relayShadingCorrectionNotification0() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
