// The session as engine-information and maintenance-counter server.

#include <string_view>

#include "core/serversession.h"
#include "skeleton/awaitedoutcome.h"
#include "vek/connector/counters.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

/// A unit of the paper output: its path for clients, and its name for the connector.
struct Unit {
    std::string_view mri;
    const char16_t* name;
};

constexpr std::string_view processMri = "/printer/process";
constexpr Unit externalFinisher{"/printer/paperOutput/externalFinisher", u"externalFinisher"};
constexpr Unit stackerOne{"/printer/paperOutput/stacker1QVX5", u"stacker1QVX5"};
constexpr Unit stackerTwo{"/printer/paperOutput/stacker2QVX5", u"stacker2QVX5"};
constexpr Unit puncher{"/printer/paperOutput/puncherA1", u"puncherA1"};

constexpr const char* flipRingCounter = "NofSheetsWithFlipRings_mc";
constexpr std::int32_t resetTrigger = 1;

std::u16string widened(const std::string& name) {
    std::u16string wide;
    for (const char byte : name) {
        wide += static_cast<unsigned char>(byte);
    }
    return wide;
}

/// Has the engine carry out a reset, and waits for its answer.
template <class Reset, class... Arguments>
bool resetSucceeds(ICounterConnector& counters, Reset reset, Arguments... arguments) {
    const auto outcome = std::make_shared<AwaitedOutcome>();
    (counters.*reset)([outcome](bool done) { outcome->report(done); }, arguments...);
    return outcome->wait();
}

void setProcessCounter(ICounterConnector& counters, const std::string& name, std::int32_t value) {
    const bool primary = name == "ResetPrimaryCleaningWebCounter";
    if (!primary && name != "ResetSecondaryCleaningWebCounter") {
        counters.setMaintenanceCounterValue(widened(name), value);
        return;
    }
    if (value != resetTrigger) {
        VEK_FATAL("Trigger value to reset cleanweb counter should be 1 but is %d", value);
    }
    if (resetSucceeds(counters, primary ? &ICounterConnector::resetPrimaryCleaningWebCounter
                                        : &ICounterConnector::resetSecondaryCleaningWebCounter)) {
        counters.setMaintenanceCounterValue(widened(name), 0);
    } else {
        VEK_TRACE_AT(1, "Failed to reset cleaning web counter");
    }
}

void setStackerCounter(ICounterConnector& counters, const Unit& stacker, const std::string& name,
                       std::int32_t value) {
    if (name != flipRingCounter) {
        return;
    }
    if (value != 0) {
        VEK_FATAL("%s", flipRingCounter);
    }
    if (resetSucceeds(counters, &ICounterConnector::resetFlipRingCounter, stacker.mri == stackerOne.mri)) {
        counters.setUnitCounterValue(stacker.name, widened(name), 0);
    } else {
        VEK_TRACE_AT(1, "Failed to reset QVX5 flip ring counter");
    }
}

void setPuncherCounter(ICounterConnector& counters, const std::string& name, std::int32_t value) {
    if (name != "ResetVelmarLubricationCounter") {
        return;
    }
    if (value != resetTrigger) {
        VEK_FATAL("Trigger value to reset velmar lubrication counter should be 1 but is %d", value);
    }
    if (resetSucceeds(counters, &ICounterConnector::resetLubricationCounter)) {
        counters.setUnitCounterValue(puncher.name, widened(name), 0);
    } else {
        VEK_TRACE_AT(1, "Failed to reset velmar lubrication counter");
    }
}

std::int32_t unitItem(const Unit& unit, const std::string& name) {
    return IXtmsHalvoConnector::getConnector()->counters().getUnitItemValue(unit.name, widened(name));
}

}  // namespace

std::int32_t ServerSession::getEiItem(const std::string& mri, const std::string& item) {
    if (mri == externalFinisher.mri && item == "dfd_stop_type_after_full") {
        return unitItem(externalFinisher, item);
    }
    VEK_TRACE("Unable to get EI item: %s for %s: IGNORE result value", item.c_str(), mri.c_str());
    return 0;
}

std::int32_t ServerSession::getMaintenanceCounter(const std::string& mri, const std::string& name) {
    if (mri == processMri) {
        return IXtmsHalvoConnector::getConnector()->counters().getMaintenanceCounterValue(widened(name));
    }
    if (mri == stackerOne.mri || mri == stackerTwo.mri) {
        return name == flipRingCounter ? unitItem(mri == stackerOne.mri ? stackerOne : stackerTwo, name) : 0;
    }
    if (mri == puncher.mri) {
        return name == "VelmarLubricationRequired" ? unitItem(puncher, name) : 0;
    }
    VEK_TRACE_AT(1, "Implementation only for mri /printer/process");
    return 0;
}

void ServerSession::setMaintenanceCounter(const std::string& mri, const std::string& name,
                                          std::int32_t value) {
    const auto connector = IXtmsHalvoConnector::getConnector();
    if (mri == processMri) {
        setProcessCounter(connector->counters(), name, value);
    } else if (mri == stackerOne.mri) {
        setStackerCounter(connector->counters(), stackerOne, name, value);
    } else if (mri == stackerTwo.mri) {
        setStackerCounter(connector->counters(), stackerTwo, name, value);
    } else if (mri == puncher.mri) {
        setPuncherCounter(connector->counters(), name, value);
    } else {
        VEK_TRACE_AT(1, "Implementation only for mri /printer/process");
    }
}

}  // namespace vek::dvcprx::xtms_halvo
