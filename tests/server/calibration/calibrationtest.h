#pragma once

#include "calibration/calibrationcontrol.h"
#include "simulator/connector.h"
#include "tests/support/controllertest.h"

namespace vek::test {

/// Gives a test the calibration control, handed to the engine connector as the module object does it.
class CalibrationTest : public ControllerTest {
protected:
    CalibrationTest() { makeControl(); }

    /// A new run on the same controller folder.
    void restart() {
        restartController();
        makeControl();
    }

    std::shared_ptr<CalibrationControl> control;

private:
    void makeControl() {
        control = std::make_shared<CalibrationControl>();
        engine().connector().registerCalibrationControl(control);
    }
};

}  // namespace vek::test
