#pragma once

#include <atomic>

#include "simulator/vorn.h"

namespace vek::simulator {

/// The engine's scanner and inline sensor. At first it has both, in working order; each change is announced
/// by an event. Safe from any thread.
///
/// Its lines are "vorn inquire scanner", "vorn inquire sensor" and "vorn inquire operational state".
class Equipment {
public:
    explicit Equipment(Vorn& vorn);

    bool hasScanner() const { return scanner_; }
    bool hasSensor() const { return sensor_; }
    bool isSensorOperational() const { return sensorOperational_; }

    void setScanner(bool present);
    void setSensor(bool present);
    void setSensorOperational(bool operational);

private:
    Vorn& vorn_;
    std::atomic<bool> scanner_ = true;
    std::atomic<bool> sensor_ = true;
    std::atomic<bool> sensorOperational_ = true;
};

}  // namespace vek::simulator
