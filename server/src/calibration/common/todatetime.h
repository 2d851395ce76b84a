#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "skeleton/namespaces.h"
#include "vek/xtmi/datetime.h"

namespace vek::dvcprx::xtms_halvo {

/// Drops the seconds. A value that is no point in time gives the default `DateTime`.
xtmi::DateTime toDateTime(const boost::posix_time::ptime& localTime);

}  // namespace vek::dvcprx::xtms_halvo
