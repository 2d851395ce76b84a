#include "vek/platform/clock.h"

#include "vek/platform/services.h"

namespace vek::platform {

std::uint64_t uptimeMilliseconds() {
    if (const auto clock = installed<IUptimeClock>()) {
        return clock->milliseconds();
    }
    std::timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return static_cast<std::uint64_t>(uptime.tv_sec) * 1000 + uptime.tv_nsec / 1'000'000;
}

std::tm localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace vek::platform
