#include "vek/epci.h"

#include <array>

namespace vek::iface::Epci {

std::string ToString(EngineDevice device) {
    switch (device) {
        case EngineDevice::scanner:
            return "Scanner";
        case EngineDevice::printer:
            return "Printer";
    }
    return "Device " + std::to_string(static_cast<std::int32_t>(device));
}

std::string ToString(EngineState state) {
    static constexpr std::array names{"off",          "powering up",     "booting",    "connecting",
                                      "initialising", "powering down",   "warming up", "standby",
                                      "sleeping",     "running",         "restarting", "low power",
                                      "error",        "connection lost", "upgrading",  "undetermined"};
    const auto number = static_cast<std::int32_t>(state);
    if (state < EngineState::off || state > EngineState::undetermined) {
        return "state " + std::to_string(number);
    }
    return names.at(number - 1);
}

}  // namespace vek::iface::Epci
