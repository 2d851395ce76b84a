// The printer status server's life, and the events that it receives from the engine.

#include "core/printerstatusserver.h"

#include "vek/connector/status.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::IFinishingClient;
using xtmi::IPrinterStatusServerClient;
using xtmi::OutputTrayFillState;

// Sent along with the warming up state, because the state change brings no duration with it.
constexpr std::int32_t unknownWarmUpTime = -1;

// These two trays are reported by both the stacker and the output location events, so their
// reports are merged before the client hears of them. The names must match exactly.
bool isStaplerTray(const std::string& name) {
    return name == "StackerStaplerAM_LowerTray" || name == "StackerStaplerAM_UpperTray";
}

// Tries the states from the worst down and returns the first that either side has. For almostFull
// and notFull the first round finds nothing and the second returns almostFull. A state outside the
// list counts as notFull.
OutputTrayFillState worse(OutputTrayFillState a, OutputTrayFillState b) {
    for (const auto state : {OutputTrayFillState::full, OutputTrayFillState::almostFull}) {
        if (a == state || b == state) {
            return state;
        }
    }
    return OutputTrayFillState::notFull;
}

}  // namespace

// Works from the separately kept inputs and not from the merged `status`. Otherwise a full tray
// would stick: once the stacker goes from full back to notFull, the result has to follow the
// output location again.
const xtmi::OutputLocationStatus& PrinterStatusServer::OutputLocationEntry::merge() {
    status.setCurrentBinFillLevel(binFillLevel);
    status.setTrayFillState(worse(stackerTrayFillState, outputTrayFillState));
    return status;
}

// The initialisers of `inner_` and `outer_` use the member `activeObject_`, as the parameter has
// been moved from by then. This relies on the member being declared before them.
PrinterStatusServer::PrinterStatusServer(std::shared_ptr<IPrinterStatusServerClient> client,
                                         std::shared_ptr<ao::IActiveObject> activeObject,
                                         std::shared_ptr<ServerSession> session)
    : session_(std::move(session)),
      activeObject_(std::move(activeObject)),
      inner_(activeObject_, InnerData{std::move(client)}),
      outer_(activeObject_,
             OuterData{IXtmsHalvoConnector::getConnector()->status().readMaxFillHeight(),
                       IXtmsHalvoConnector::getConnector()->status().readMinFillLevelPercentage()}) {}

void PrinterStatusServer::releaseClients(std::function<void()> done) {
    // Ending the tenure and dropping the clients happen in one piece of work. A finishing client
    // whose posted registration runs later finds the tenure ended and is not kept. `done` comes
    // last, when no client is held any more.
    post([this, done = std::move(done)](InnerData& data) {
        data.clientsTenure.end();
        data.printerStatusClient.reset();
        data.finishingClient.reset();
        resetTrayClient();
        done();
    });
}

// Touches `inner_` directly, so it has to run on "XTMS Server". A repeated state is dropped, but
// the first one is sent whatever it is, as nothing is known before it.
void PrinterStatusServer::printerEngineStateChanged(xtmi::PrintEngineState state) {
    auto& known = inner_.get().printEngineState;
    if (known && known->getState() == state) {
        return;
    }
    // Starts from a fresh info, so that the warm-up time of an earlier state is not carried over.
    known = xtmi::PrintEngineStateInfo();
    known->setState(state);
    if (state == xtmi::PrintEngineState::warmingUp) {
        known->setWarmUpTime(unknownWarmUpTime);
    }
    sendPrintEngineState();
}

void PrinterStatusServer::engineStateChanged(std::int32_t state) {
    post([this, state](InnerData& data) {
        // `exchange` stores the new state and returns the old one, so just a change leads to a
        // call. The client may then hear the same print engine state twice, for example when the
        // listener's state changes during warm-up.
        if (std::exchange(data.listenerEngineState, state) != state) {
            sendPrintEngineState();
        }
    });
}

void PrinterStatusServer::sendPrintEngineState() {
    const auto& data = inner_.get();
    if (!data.printEngineState) {
        return;  // Nothing is known yet that could be reported.
    }
    // Changes a copy and leaves the stored state at ready. When the listener's state moves away
    // from running, the next call therefore reports ready again without a new event from the power
    // control.
    auto info = *data.printEngineState;
    if (info.getState() == xtmi::PrintEngineState::ready &&
        data.listenerEngineState == IEngineStateListener::running) {
        info.setState(xtmi::PrintEngineState::running);
    }
    tell(&IPrinterStatusServerClient::printEngineStateChanged, info);
}

void PrinterStatusServer::maintenanceRequiredChanged(xtmi::MaintenanceRequiredType type) {
    relay(&IPrinterStatusServerClient::maintenanceRequiredChanged, type);
}

void PrinterStatusServer::consumableChanged(const std::string& name, std::int32_t kind,
                                            const xtmi::ConsumableStateInfo& info) {
    relay(&IPrinterStatusServerClient::consumableChanged, name, kind, info);
}

// Like the other plain relays here, this can be called from any thread, since the client is looked
// up and called in the posted work.
void PrinterStatusServer::statusFlagEvent(bool flag) {
    relay(&IPrinterStatusServerClient::statusFlagChanged, flag);
}

void PrinterStatusServer::ambientTemperatureChanged(bool tooLow) {
    // Posted by hand instead of through `relay`, so that the trace is written in the same work as
    // the call.
    post([this, tooLow](InnerData&) {
        VEK_TRACE("tooLow = %s", tooLow ? "true" : "false");
        tell(&IPrinterStatusServerClient::ambientTemperatureChanged, tooLow);
    });
}

void PrinterStatusServer::partStateChanged(const std::string& name, const xtmi::PartStateInfo& info) {
    relay(&IPrinterStatusServerClient::partStateChanged, name, info);
}

void PrinterStatusServer::statusValueEvent(const xtmi::StatusValue& value) {
    relay(&IPrinterStatusServerClient::statusValueChanged, value);
}

void PrinterStatusServer::finishingConsumableChanged(const std::string& name, std::int32_t kind,
                                                     const xtmi::ConsumableStateInfo& info) {
    relay(&IFinishingClient::consumableChanged, name, kind, info);
}

void PrinterStatusServer::wasteContainerChanged(const std::string& name, xtmi::WasteContainerStatus status) {
    relay(&IFinishingClient::wasteContainerChanged, wasteContainer(name, status));
}

void PrinterStatusServer::puncherDieSetPresentChanged(xtmi::DieInfo die) {
    post([this, die](InnerData&) {
        VEK_TRACE("value = %s", ToString(die).c_str());
        tell(&IFinishingClient::puncherDieInfoChanged, die);
    });
}

void PrinterStatusServer::printerConfigurationChanged(xtmi::DieInfo die) {
    relay(&IFinishingClient::puncherDieInfoChanged, die);
}

void PrinterStatusServer::stackerStateChanged(const std::string& name, std::int32_t state) {
    constexpr std::int32_t anyOtherState = 2;
    // 0 and 1 pass unchanged, and any other number becomes 2, so both 7 and -1 arrive as 2.
    relay(&IFinishingClient::stackerStateChanged, name, state == 0 || state == 1 ? state : anyOtherState);
}

void PrinterStatusServer::outputLocationChanged(const std::string& name,
                                                const xtmi::OutputLocationStatus& status) {
    if (!isStaplerTray(name)) {
        relay(&IFinishingClient::outputLocationChanged, name, status);
        return;
    }
    post([this, name, status](InnerData& data) {
        // `try_emplace` leaves an existing entry alone. For a new tray this report also supplies
        // the bin fill level, which stands until the stacker reports its own.
        auto& entry = data.outputLocations.try_emplace(name, status).first->second;
        entry.outputTrayFillState = status.getTrayFillState();
        // The whole status is replaced, then `merge` puts the stacker's bin fill level and the
        // worse tray state back over it.
        entry.status = status;
        tell(&IFinishingClient::outputLocationChanged, name, entry.merge());
    });
}

void PrinterStatusServer::stackerTrayChanged(const std::string& name, std::int32_t uncompletedStacks,
                                             std::int32_t binFillLevel, OutputTrayFillState stackFillState,
                                             OutputTrayFillState trayFillState, bool present) {
    xtmi::OutputLocationStatus status;
    status.setCurrentBinFillLevel(binFillLevel);
    status.setStackFillState(stackFillState);
    status.setTrayFillState(trayFillState);
    status.setUncompletedStacks(uncompletedStacks);
    status.setOffline(!present);

    if (isStaplerTray(name)) {
        post([this, name, status](InnerData& data) {
            // If the stacker is first to report on a tray, its whole status seeds the entry.
            // Later, just the bin fill level and tray fill state are taken from it, and the other
            // fields stay those of the output location.
            auto& entry = data.outputLocations.try_emplace(name, status).first->second;
            entry.binFillLevel = status.getCurrentBinFillLevel();
            entry.stackerTrayFillState = status.getTrayFillState();
            tell(&IFinishingClient::outputLocationChanged, name, entry.merge());
        });
    } else {
        relay(&IFinishingClient::outputLocationChanged, name, status);
    }
    // This tray also stands for its module: the finishing client gets the tray above, and the
    // printer status client gets the module's state here.
    if (name == "ExternalFinisher_Tray") {
        post([this, present](InnerData&) { externalFinisherChanged(!present); });
    }
}

void PrinterStatusServer::externalFinisherChanged(bool offline) {
    // Starts as not offline, so a first report that the tray is present sends nothing. Needs "XTMS
    // Server" for `inner_`.
    if (std::exchange(inner_.get().externalFinisherOffline, offline) != offline) {
        xtmi::ModuleStatus status;
        status.setName("ExternalFinisher");
        status.setOffline(offline);
        tell(&IPrinterStatusServerClient::moduleStatusChanged, status);
    }
}

xtmi::WasteContainerDetails PrinterStatusServer::wasteContainer(const std::string& name,
                                                                xtmi::WasteContainerStatus status) {
    xtmi::WasteContainerDetails details;
    details.setName(name);
    details.setStatus(status);
    return details;
}

}  // namespace vek::dvcprx::xtms_halvo
