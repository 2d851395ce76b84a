#include "simulator/calibration.h"

#include <utility>

#include <boost/date_time/posix_time/conversion.hpp>

#include "simulator/connector.h"
#include "xtms_halvo/icalibrationcontrol.h"

namespace vek::simulator {
namespace {

using boost::posix_time::ptime;

constexpr const char* engineTime = "engine calibration time";
constexpr const char* gradationTime = "gradation calibration time";
constexpr int channelCount = 4;

constexpr auto chartReady = &ICalibrationControl::relayShadingCorrectionNotification0;
constexpr auto corrected = &ICalibrationControl::relayShadingCorrectionNotification1;
constexpr auto notCorrected = &ICalibrationControl::relayShadingCorrectionNotification3;

std::string correctionName(int channel) {
    return "shading correction " + std::to_string(channel);
}

}  // namespace

void Calibration::storeEngineCalibrationTime(ptime time) {
    storeTime(engineTime, time);
}

ptime Calibration::loadEngineCalibrationTime() {
    return loadTime(engineTime);
}

void Calibration::storeAutoGradationAdjustmentCalibrationTime(ptime time) {
    storeTime(gradationTime, time);
}

ptime Calibration::loadAutoGradationAdjustmentCalibrationTime() {
    return loadTime(gradationTime);
}

void Calibration::storeTime(const std::string& name, ptime time) {
    memory_.setText(name, std::to_string(to_time_t(time)));
}

ptime Calibration::loadTime(const std::string& name) {
    responder_.record("calibration load " + name);
    const auto seconds = memory_.text(name);
    return seconds ? boost::posix_time::from_time_t(std::stoll(*seconds)) : ptime();
}

void Calibration::startShadingCorrectionProcedure() {
    printChart("shading start");
}

void Calibration::proceedShadingCorrectionProcedure() {
    printChart("shading proceed");
}

void Calibration::printChart(const std::string& request) {
    responder_.answer(request, [this](Treatment treatment) {
        notify(treatment == Treatment::normal ? chartReady : notCorrected);
    });
}

void Calibration::storeShadingCorrectionData() {
    responder_.answer("shading store", [this](Treatment treatment) {
        const auto channels = std::exchange(receivedChannels_, {});
        correctionStored_ = treatment == Treatment::normal && channels.size() == channelCount;
        for (int channel = 1; correctionStored_ && channel <= channelCount; ++channel) {
            memory_.setText(correctionName(channel), channels[channel - 1]);
        }
    });
}

void Calibration::finishShadingCorrectionProcedure() {
    // There is nothing left that could fail, so every treatment ends alike.
    responder_.answer("shading finish", [this](Treatment) {
        receivedChannels_.clear();
        if (std::exchange(correctionStored_, false)) {
            notify(&ICalibrationControl::engineCalibrationPerformed);
            notify(corrected);
        } else {
            notify(notCorrected);
        }
    });
}

std::string Calibration::storedCorrection(int channel) const {
    return memory_.text(correctionName(channel)).value_or("");
}

void Calibration::notify(void (ICalibrationControl::*notification)()) {
    if (const auto control = connector_.registeredCalibrationControl()) {
        std::invoke(notification, *control);
    }
}

}  // namespace vek::simulator
