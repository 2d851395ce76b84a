#pragma once

#include <cstdint>

#include "simulator/equipment.h"
#include "simulator/media.h"
#include "simulator/procedures.h"
#include "simulator/slotgroup.h"

namespace vek::simulator {

/// The engine's KSEL colour calibration, whose state outlasts a run. Safe from any thread.
///
/// A registration fills its slot when its chart is scanned, which takes the scanner, or when it is run
/// automatically, which takes the sensor. A calibration needs a medium in the selected slot. A print ends by
/// awaiting the scan of chart 1.
///
/// Its items are "ksel slot 2", "ksel on" and "ksel selected slot". Its jobs are "ksel print registration 2"
/// and "ksel print calibration", and likewise with "scan" and "automatic".
class Ksel {
public:
    Ksel(Vorn& vorn, Procedures& procedures, const Equipment& equipment, Media& media, Memory& memory);

    SlotGroup& slots() { return slots_; }
    bool isOn() const;
    /// The slot that was calibrated last; 0 if none was.
    std::int32_t calibratedSlot() const;

private:
    void addItems(Vorn& vorn);
    void addRegistrationJobs(Procedures& procedures, std::int32_t slot);
    void addCalibrationJobs(Procedures& procedures);

    const Equipment& equipment_;
    Media& media_;
    Memory& memory_;
    SlotGroup slots_;
};

}  // namespace vek::simulator
