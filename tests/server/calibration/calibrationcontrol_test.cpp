/*
 * Checks how often the control reads its two dates from the engine, how precisely it gives them,
 * and whether a stamp outlives the control that made it.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "simulator/calibration.h"
#include "tests/server/calibration/calibrationtest.h"

namespace vek::test {
namespace {

using CalibrationDates = CalibrationTest;

TEST_F(CalibrationDates, EachIsLoadedOnceAndLosesItsSeconds) {
    engine().calibration().storeEngineCalibrationTime(
        {{2024, 2, 29}, boost::posix_time::time_duration(23, 59, 58)});

    // Four questions may cost two loads, one for each date, so even the date that was never stored
    // must be remembered as empty.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ToString(control->getEngineCalibrationDateTime()), "2024-02-29 23:59");
        EXPECT_EQ(control->getAutoGradationAdjustmentCalibrationDateTime(), xtmi::DateTime());
    }
    EXPECT_THAT(responder().received("calibration load"), testing::SizeIs(2));
}

TEST_F(CalibrationDates, AStampIsKnownAtOnceAndInTheNextRun) {
    control->autoGradationAdjustmentCalibrationPerformed();
    const auto stamp = control->getAutoGradationAdjustmentCalibrationDateTime();
    EXPECT_NE(stamp, xtmi::DateTime());
    EXPECT_THAT(responder().received("calibration load"), IsEmpty());

    // The new control remembers nothing, so an equal stamp must come from what was stored.
    restart();
    EXPECT_EQ(control->getAutoGradationAdjustmentCalibrationDateTime(), stamp);
    EXPECT_EQ(control->getEngineCalibrationDateTime(), xtmi::DateTime());
}

}  // namespace
}  // namespace vek::test
