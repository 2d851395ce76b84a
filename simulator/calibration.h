#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/accessor.h"
#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/connector/calibration.h"

namespace vek::simulator {

class Connector;

/// The calibration times, and the shading correction procedure.
///
/// This engine's notifications mean: 0, a chart is ready to be measured; 1, the procedure has ended with a
/// new correction stored; 3, it has ended, or could not go on, without one.
class Calibration final : public ICalibrationConnector {
public:
    Calibration(Responder& responder, Memory& memory, Accessor& accessor, Connector& connector);

    void storeEngineCalibrationTime(boost::posix_time::ptime time) override;
    boost::posix_time::ptime loadEngineCalibrationTime() override;
    void storeAutoGradationAdjustmentCalibrationTime(boost::posix_time::ptime time) override;
    boost::posix_time::ptime loadAutoGradationAdjustmentCalibrationTime() override;

    void startShadingCorrectionProcedure() override;
    void proceedShadingCorrectionProcedure() override;
    void storeShadingCorrectionData() override;
    void finishShadingCorrectionProcedure() override;

    /// The patch values of the stored correction, for channel 1 (cyan) to 4 (black): "12 34 ...".
    std::string storedCorrection(int channel) const;

private:
    void storeTime(const std::string& name, boost::posix_time::ptime time);
    boost::posix_time::ptime loadTime(const std::string& name);
    bool takeChannel(const AccessorMessage& message);
    void printChart(const std::string& request);
    void notify(void (ICalibrationControl::*notification)());

    Responder& responder_;
    Memory& memory_;
    Connector& connector_;

    // On the engine's thread only.
    std::vector<std::string> receivedChannels_;
    bool correctionStored_ = false;
};

}  // namespace vek::simulator
