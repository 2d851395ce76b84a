/*
 * Answers inquiries about the scanner and the sensor, and sends an event when one of them is set.
 * Three flags hold the state. The same functions build the data for inquiries and events, so the
 * two agree in layout.
 */
#include "simulator/equipment.h"

namespace vek::simulator {
namespace {

constexpr std::uint16_t scannerItem = 651;
constexpr std::uint16_t deviceModelItem = 0;
constexpr std::uint16_t sensorStatusItem = 728;

/// The resolution in both directions, which is zero without a scanner.
Bytes scannerData(bool present) {
    // With a scanner both halves hold 600; otherwise the four zero bytes stay as they are.
    constexpr std::uint16_t dotsPerInch = 600;
    Bytes data(4);
    if (present) {
        put16(data, 0, dotsPerInch);
        put16(data, 2, dotsPerInch);
    }
    return data;
}

/// The options that are fitted. Some other than the sensor always are.
Bytes deviceModelData(bool sensorPresent) {
    constexpr std::size_t optionsAt = 16;
    constexpr std::uint32_t sensorOption = 0x80000000;
    constexpr std::uint32_t otherOptions = 0x00000105;
    Bytes data(28);
    // The word is 0x80000105 with the sensor and 0x00000105 without it.
    put32(data, optionsAt, otherOptions | (sensorPresent ? sensorOption : 0));
    return data;
}

Bytes sensorStatusData(bool operational) {
    Bytes data(4);
    // Zero means that the sensor works, 1 that it does not.
    put16(data, 0, operational ? 0 : 1);
    return data;
}

}  // namespace

Equipment::Equipment(Vorn& vorn) : vorn_(vorn) {
    // The flag is read at each inquiry and not at registration, so later changes show. The
    // handlers hold `this`.
    vorn.onInquiry(scannerItem, "scanner", [this] { return scannerData(scanner_); });
    vorn.onInquiry(deviceModelItem, "sensor", [this] { return deviceModelData(sensor_); });
    vorn.onInquiry(sensorStatusItem, "operational state",
                   [this] { return sensorStatusData(sensorOperational_); });
}

void Equipment::setScanner(bool present) {
    // Stored before the event goes out, so an inquiry made in reply to it sees the new state.
    // Setting the same value again still sends an event.
    scanner_ = present;
    vorn_.emit(scannerItem, scannerData(present));
}

void Equipment::setSensor(bool present) {
    sensor_ = present;
    vorn_.emit(deviceModelItem, deviceModelData(present));
}

void Equipment::setSensorOperational(bool operational) {
    sensorOperational_ = operational;
    vorn_.emit(sensorStatusItem, sensorStatusData(operational));
}

}  // namespace vek::simulator
