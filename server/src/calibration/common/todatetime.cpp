#include "calibration/common/todatetime.h"

namespace vek::dvcprx::xtms_halvo {

xtmi::DateTime toDateTime(const boost::posix_time::ptime& localTime) {
    xtmi::DateTime dateTime;
    if (!localTime.is_special()) {
        dateTime.setYear(localTime.date().year());
        dateTime.setMonth(localTime.date().month());
        dateTime.setDay(localTime.date().day());
        dateTime.setHours(static_cast<std::int32_t>(localTime.time_of_day().hours()));
        dateTime.setMinutes(static_cast<std::int32_t>(localTime.time_of_day().minutes()));
    }
    return dateTime;
}

}  // namespace vek::dvcprx::xtms_halvo
