/*
 * Translates the power control's engine states into the coarser ones that clients see, with one
 * switch for the printer and one for the scanner. Both functions are stateless. They differ in
 * warming up, running and undetermined, so a new state needs a decision in each switch.
 */
#include "core/enginepower.h"

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

using Epci::EngineState;

// A printer that is still starting, restarting or powering down counts as off. Warming up has a
// client state of its own.
xtmi::PrintEngineState convertEpcPrinterStateToXtmi(EngineState state) {
    switch (state) {
        case EngineState::off:
        case EngineState::poweringUp:
        case EngineState::booting:
        case EngineState::connecting:
        case EngineState::initialising:
        case EngineState::poweringDown:
        case EngineState::restarting:
            return xtmi::PrintEngineState::off;
        case EngineState::warmingUp:
            return xtmi::PrintEngineState::warmingUp;
        // Low power is still ready for the client, whereas sleeping is passed on as such.
        case EngineState::standby:
        case EngineState::lowPower:
            return xtmi::PrintEngineState::ready;
        case EngineState::sleeping:
            return xtmi::PrintEngineState::sleeping;
        // For printers, running comes from another source:
        // `PrinterStatusServer::sendPrintEngineState` turns ready into running when the engine
        // state listener says so.
        case EngineState::running:
            VEK_FATAL_AS(enginePowerSeverity, VEK_FATAL_CODE,
                         "Running state is not allowed to be set by EPC");
            return xtmi::PrintEngineState::unknown;
        case EngineState::error:
        case EngineState::connectionLost:
        case EngineState::upgrading:
            return xtmi::PrintEngineState::unavailable;
        // The printer has a separate unknown state for this, while the scanner's switch groups it
        // with the unavailable states.
        case EngineState::undetermined:
            return xtmi::PrintEngineState::unknown;
    }
    // Reached by a number that no case names, which an enum variable can still hold. The number
    // goes into the report.
    VEK_FATAL_AS(enginePowerSeverity, VEK_FATAL_CODE, "Unknown state %d", static_cast<int>(state));
    return xtmi::PrintEngineState::unknown;
}

xtmi::ScanEngineState convertEpcScannerStateToXtmi(EngineState state) {
    switch (state) {
        case EngineState::off:
        case EngineState::poweringUp:
        case EngineState::booting:
        case EngineState::connecting:
        case EngineState::initialising:
        case EngineState::poweringDown:
        // Unlike the printer, a scanner that is warming up is shown as off.
        case EngineState::warmingUp:
        case EngineState::restarting:
            return xtmi::ScanEngineState::off;
        case EngineState::standby:
        case EngineState::lowPower:
            return xtmi::ScanEngineState::ready;
        case EngineState::sleeping:
            return xtmi::ScanEngineState::sleeping;
        // Accepted here without a report, since the scanner's running state does come through this
        // conversion.
        case EngineState::running:
            return xtmi::ScanEngineState::running;
        case EngineState::error:
        case EngineState::connectionLost:
        case EngineState::upgrading:
        case EngineState::undetermined:
            return xtmi::ScanEngineState::unavailable;
    }
    VEK_FATAL_AS(enginePowerSeverity, VEK_FATAL_CODE, "Unknown state %d", static_cast<int>(state));
    return xtmi::ScanEngineState::running;
}

}  // namespace vek::dvcprx::xtms_halvo
