#pragma once

#include <cstdint>

#include "simulator/equipment.h"
#include "simulator/media.h"
#include "simulator/procedures.h"
#include "simulator/slotgroup.h"

namespace vek::simulator {

/// The engine's auto gradation adjustment, whose state outlasts a run. Safe from any thread.
///
/// Scanning a target chart fills a slot of the scanner's group; analysing one fills a slot of the sensor's.
/// A print ends by awaiting the scan of its chart, and the scan of calibration chart 1 to 3 by awaiting the
/// print of the next.
///
/// Its items are "gradation" followed by "scanner slot 2", "sensor slot 2", "scanner target", "sensor
/// target", "level", "init procedure" and "method". Its jobs are "gradation" followed by "print reference"
/// and "print target 2" (likewise with "scan" and "analyse"), "print chart 4", "scan chart 4", "full" and
/// "quick".
class Gradation {
public:
    Gradation(Vorn& vorn, Procedures& procedures, const Equipment& equipment, Media& media, Memory& memory);

    SlotGroup& scannerSlots() { return scannerSlots_; }
    SlotGroup& sensorSlots() { return sensorSlots_; }
    /// It is enabled at first.
    void setMethodEnabled(bool enabled);

private:
    void addItems(Vorn& vorn);
    void addRegistrationJobs(Procedures& procedures);
    void addCalibrationJobs(Procedures& procedures);

    const Equipment& equipment_;
    Media& media_;
    Memory& memory_;
    SlotGroup scannerSlots_;
    SlotGroup sensorSlots_;
};

}  // namespace vek::simulator
