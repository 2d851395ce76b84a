#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "vek/connector/connector.h"

namespace vek::dvcprx::xtms_halvo {

/// The part of the engine connector that keeps the calibration times and steers the shading correction
/// procedure, whose progress it reports through `ICalibrationControl`.
class ICalibrationConnector : public iface::IReference {
public:
    // Local times. One that was never stored loads as not-a-date-time.
    virtual void storeEngineCalibrationTime(boost::posix_time::ptime time) = 0;
    virtual boost::posix_time::ptime loadEngineCalibrationTime() = 0;
    virtual void storeAutoGradationAdjustmentCalibrationTime(boost::posix_time::ptime time) = 0;
    virtual boost::posix_time::ptime loadAutoGradationAdjustmentCalibrationTime() = 0;

    virtual void startShadingCorrectionProcedure() = 0;
    virtual void proceedShadingCorrectionProcedure() = 0;
    virtual void storeShadingCorrectionData() = 0;
    virtual void finishShadingCorrectionProcedure() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
