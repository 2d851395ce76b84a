#pragma once

/// From the states of the engine power control to those that clients see.

#include "skeleton/namespaces.h"
#include "vek/epci.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::dvcprx::xtms_halvo {

/// The severity of a report about a state or a device that the power control should not have named.
inline constexpr int enginePowerSeverity = 3;

xtmi::PrintEngineState convertEpcPrinterStateToXtmi(Epci::EngineState state);
xtmi::ScanEngineState convertEpcScannerStateToXtmi(Epci::EngineState state);

}  // namespace vek::dvcprx::xtms_halvo
