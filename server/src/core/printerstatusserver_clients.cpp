// What clients and the session ask of the printer status server, and its initial updates.

#include <algorithm>
#include <array>

#include "core/printerstatusserver.h"
#include "core/server.h"
#include "core/serversession.h"
#include "vek/connector/status.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::IFinishingClient;

// Decides which client hears of a consumable, and also whether it is reported as replaceable.
enum class Side { printer, finishing };

/// How a consumable of the system configuration is reported, and to which client.
struct ConsumableKind {
    // `configured` is the number in the system configuration and `reported` the one that the
    // client receives. The two may differ.
    std::int32_t configured;
    std::int32_t reported;
    Side side;
};

// Configured kind 5, for example, reaches the finishing client as 0, while 21 keeps its number. A
// kind without a row, such as 4, is reported as fatal in `sendInitialSupplies`.
constexpr std::array consumableKindTable{
    ConsumableKind{0, 2, Side::printer},   ConsumableKind{1, 3, Side::printer},
    ConsumableKind{2, 4, Side::printer},   ConsumableKind{3, 5, Side::printer},
    ConsumableKind{5, 0, Side::finishing}, ConsumableKind{6, 1, Side::finishing},
    ConsumableKind{7, 7, Side::finishing}, ConsumableKind{21, 21, Side::printer},
};

// A starting value for the client, to be replaced by the engine's later events. Nothing has been
// measured at this point.
xtmi::ConsumableStateInfo fullConsumable(Side side) {
    constexpr std::int32_t fullLevel = 100;
    xtmi::ConsumableStateInfo info;
    info.setState(xtmi::ConsumableState::ok);
    info.setLevel(fullLevel);
    info.setNrUsed(0);
    info.setCanBeReplaced(side == Side::printer);
    return info;
}

/// Switches the mode off in the engine if the device cannot do it, and tells what it is then.
bool settleHighVolumeStackingMode(const systemconfig::DeviceDescription& device) {
    const auto connector = IXtmsHalvoConnector::getConnector();
    const bool on = connector->status().getEngineHighVolumeStackingMode();
    // The engine is written to only when the mode is on and unsupported. In that case the answer
    // is false without reading the mode back.
    if (on && !device.supportsHighVolumeStacking()) {
        connector->status().setEngineHighVolumeStackingMode(false);
        return false;
    }
    return on;
}

}  // namespace

std::shared_ptr<xtmi::IFinishingServer> PrinterStatusServer::getFinishingServer(
    std::shared_ptr<IFinishingClient> client) {
    // The call comes on a client's thread, while the client pointer belongs to "XTMS Server", so
    // it is stored in posted work. The caller may therefore have the server in hand before its
    // client is registered.
    post([client = std::move(client)](InnerData& data) {
        if (data.clientsTenure.hasEnded()) {
            return;  // The module has stopped, and nobody would come to release this client.
        }
        if (data.finishingClient) {
            VEK_FATAL("There can only be one finishing client per session");
        }
        data.finishingClient = client;
    });
    return shared_from_this();
}

void PrinterStatusServer::flushEngineLogging() {
    VEK_FATAL("Not implemented!");
}

void PrinterStatusServer::setPartState(const std::string& name, const xtmi::PartStateInfo& info) {
    // The fixing unit type is the one part of the info that this call does not accept from a
    // client.
    if (info.hasFixingUnitType()) {
        VEK_FATAL("Fixing unit type cannot be set via setPartState!");
    }
    IXtmsHalvoConnector::getConnector()->status().setEnginePartState(name, info);
}

// Runs on the caller's thread straight through to the connector, as do the other pass functions
// here. Nothing is posted or remembered.
void PrinterStatusServer::passPrinterStatusRequest() {
    IXtmsHalvoConnector::getConnector()->status().passPrinterStatusRequest();
}

void PrinterStatusServer::passConsumableRequest(std::int32_t request,
                                                std::shared_ptr<iface::IReference> argument) {
    IXtmsHalvoConnector::getConnector()->status().passConsumableRequest(request, std::move(argument));
}

void PrinterStatusServer::passConsumableCommand() {
    IXtmsHalvoConnector::getConnector()->status().passConsumableCommand();
}

void PrinterStatusServer::passFinishingRequest(std::int32_t request) {
    IXtmsHalvoConnector::getConnector()->status().passFinishingRequest(request);
}

void PrinterStatusServer::setMaxFillHeight(std::int32_t value) {
    // Held until the broadcast is done. If two changes could overlap, the stored value and the one
    // broadcast last might differ.
    const auto lock = session_->lockSharedSettings();
    // A value that is not stored is neither kept nor broadcast, so the getter goes on returning
    // the old one.
    if (IXtmsHalvoConnector::getConnector()->status().storeMaxFillHeight(value)) {
        // Kept directly, so that the getter has the new value once the setter returns, without
        // depending on `maxFillHeightChanged`.
        keepFillLimit(&OuterData::maxFillHeight, value);
        session_->broadcastMaxFillHeight(value);
    }
}

void PrinterStatusServer::setMinFillLevel(std::int32_t value) {
    const auto lock = session_->lockSharedSettings();
    // Follows the same steps as the fill height: store, keep, then broadcast, all under the
    // session's lock.
    if (IXtmsHalvoConnector::getConnector()->status().storeMinFillLevelPercentage(value)) {
        keepFillLimit(&OuterData::minFillLevelPercentage, value);
        session_->broadcastMinFillLevel(value);
    }
}

void PrinterStatusServer::maxFillHeightChanged(std::int32_t value) {
    // The client is called before `keepFillLimit` takes the active object's lock, so the lock is
    // not held during foreign code.
    tell(&IFinishingClient::maxFillHeightChanged, value);
    keepFillLimit(&OuterData::maxFillHeight, value);
}

void PrinterStatusServer::minFillLevelChanged(std::int32_t value) {
    tell(&IFinishingClient::minFillLevelPercentageChanged, value);
    keepFillLimit(&OuterData::minFillLevelPercentage, value);
}

void PrinterStatusServer::highVolumeStackingModeChanged(bool on) {
    tell(&IFinishingClient::highVolumeStackingModeChanged, on);
}

PrinterStatusServer::OuterData PrinterStatusServer::fillLimits() {
    // Needed because client threads and "XTMS Server" share these values. Returning a copy lets
    // the caller go on without the lock.
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return outer_.get();
}

void PrinterStatusServer::keepFillLimit(std::int32_t OuterData::*limit, std::int32_t value) {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    // `limit` selects the field, and the other one is left as it is.
    outer_.get().*limit = value;
}

// Must run on "XTMS Server", as it calls clients directly and reads `inner_`. The limits are
// copied first, so no lock is held during those calls.
void PrinterStatusServer::sendInitialUpdates(const std::shared_ptr<systemconfig::IEntry>& configuration) {
    const OuterData limits = fillLimits();
    tell(&IFinishingClient::minFillLevelPercentageChanged, limits.minFillLevelPercentage);
    tell(&IFinishingClient::maxFillHeightChanged, limits.maxFillHeight);

    // Without a configuration a default device description is used, and the remaining updates go
    // on with that.
    const auto device =
        configuration ? configuration->getDeviceDescription() : systemconfig::DeviceDescription();
    highVolumeStackingModeChanged(settleHighVolumeStackingMode(device));

    const auto& data = inner_.get();
    // A state that is already known was sent when it arrived, so only the missing one is filled
    // in. The call stores unknown as well as sending it, which lets a later real state count as a
    // change.
    if (!data.printEngineState) {
        printerEngineStateChanged(xtmi::PrintEngineState::unknown);
    }
    // The finishing client's presence decides about all supplies, including those that go to the
    // printer status client.
    if (data.finishingClient) {
        for (const auto& item : device.items) {
            sendInitialSupplies(item);
        }
    }
}

void PrinterStatusServer::sendInitialSupplies(const systemconfig::Item& item) {
    // Containers are announced as ok through the same helper that `wasteContainerChanged` uses for
    // real events.
    for (const auto& container : item.wasteContainers) {
        tell(&IFinishingClient::wasteContainerChanged,
             wasteContainer(container.name, xtmi::WasteContainerStatus::ok));
    }
    for (const std::int32_t configured : item.consumableKinds) {
        const auto* const kind =
            std::find_if(consumableKindTable.begin(), consumableKindTable.end(),
                         [configured](const ConsumableKind& row) { return row.configured == configured; });
        // An unlisted kind is tested for before `kind` is dereferenced, and has no client call of
        // its own.
        if (kind == consumableKindTable.end()) {
            VEK_FATAL("missing consumable entry");
        } else if (kind->side == Side::finishing) {
            tell(&IFinishingClient::consumableChanged, item.name, kind->reported, fullConsumable(kind->side));
        } else {
            tell(&xtmi::IPrinterStatusServerClient::consumableChanged, item.name, kind->reported,
                 fullConsumable(kind->side));
        }
    }
}

void PrinterStatusServer::setTrayClient(std::shared_ptr<xtmi::ITrayClient> client) {
    VEK_TRACE("Setting tray client; 0x%p", static_cast<void*>(client.get()));
    auto& trayClient = inner_.get().trayClient;
    if (trayClient) {
        VEK_FATAL("There can only be one tray client per session");
    }
    trayClient = std::move(client);
    // Registers the member, since the parameter has been moved from. The pointer is kept because
    // `resetTrayClient` has to hand the same one back to the connector.
    IXtmsHalvoConnector::getConnector()->status().registerTrayClient(trayClient);
}

void PrinterStatusServer::resetTrayClient() {
    VEK_TRACE("");
    // Does nothing without a tray client, so `releaseClients` can call it unconditionally.
    if (auto& trayClient = inner_.get().trayClient) {
        VEK_TRACE("Resetting tray client; 0x%p", static_cast<void*>(trayClient.get()));
        // Comes before the reset, which would leave no pointer to unregister.
        IXtmsHalvoConnector::getConnector()->status().unregisterTrayClient(trayClient);
        trayClient.reset();
    }
}

}  // namespace vek::dvcprx::xtms_halvo
