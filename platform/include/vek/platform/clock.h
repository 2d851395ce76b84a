#pragma once

/// The controller's clocks. Safe from any thread.

#include <cstdint>
#include <ctime>

#include "vek/reference.h"

namespace vek::platform {

/// Takes the place of the system's uptime for as long as one is installed; see "vek/platform/services.h".
class IUptimeClock : public iface::IReference {
public:
    virtual std::uint64_t milliseconds() = 0;
};

/// The time since the system started. Setting the date does not move it.
std::uint64_t uptimeMilliseconds();

std::tm localTimeNow();

}  // namespace vek::platform
