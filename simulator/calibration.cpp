#include "simulator/calibration.h"

#include <array>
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
/// The mode that each channel must come with: first, further, further, last.
constexpr std::array<std::uint8_t, channelCount> modes{1, 3, 3, 4};

constexpr auto chartReady = &ICalibrationControl::relayShadingCorrectionNotification0;
constexpr auto corrected = &ICalibrationControl::relayShadingCorrectionNotification1;
constexpr auto notCorrected = &ICalibrationControl::relayShadingCorrectionNotification3;

std::string correctionName(int channel) {
    return "shading correction " + std::to_string(channel);
}

}  // namespace

Calibration::Calibration(Responder& responder, Memory& memory, Accessor& accessor, Connector& connector)
    : responder_(responder), memory_(memory), connector_(connector) {
    constexpr std::int32_t channelDataMessage = 24;
    constexpr std::int32_t accepted = 1;
    constexpr std::int32_t refused = 2;
    accessor.onMessage(channelDataMessage, "shading channel", [this](const AccessorMessage& message) {
        return takeChannel(message) ? accepted : refused;
    });
}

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

bool Calibration::takeChannel(const AccessorMessage& message) {
    auto fields = message.fields;
    if (fields[0] == Bytes{modes.front(), 0}) {
        receivedChannels_.clear();
    }
    const std::size_t position = receivedChannels_.size();
    const Bytes& values = fields[2];
    if (position == modes.size() || fields[0] != Bytes{modes.at(position), 0} ||
        fields[1] != Bytes{static_cast<std::uint8_t>(position + 1), 0} ||
        (values.size() != 2 * 19UL && values.size() != 2 * 22UL)) {
        return false;
    }
    std::string& text = receivedChannels_.emplace_back();
    for (std::size_t offset = 0; offset < values.size(); offset += 2) {
        text += (offset == 0 ? "" : " ") + std::to_string(values[offset] * 256 + values[offset + 1]);
    }
    return true;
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
