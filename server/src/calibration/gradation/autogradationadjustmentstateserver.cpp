#include "calibration/gradation/autogradationadjustmentstateserver.h"

#include "calibration/common/slotmedia.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using Self = AutoGradationAdjustmentStateServer;

constexpr const char* featureObject = "EaFeatureiServer";
constexpr std::int32_t featureGroup = 165;
constexpr std::int32_t scannerAllowedItem = 1189;

}  // namespace

// Registration: first with the gradation server, then with the engine server. Unregistration goes backwards.

void AutoGradationAdjustmentStateServer::registerAutoGradationAdjustmentStateClient(
    std::shared_ptr<Client> client, const std::string& /*clientName*/) {
    schedule([this, client = std::move(client)] {
        InnerData& inner = inner_.get();
        inner.engineServer.reset();
        inner.earlyRequests.reset();
        attach(client, &mfpi::IMfpServer::newAutoGradationAdjustmentServer,
               &Engine::registerAutoGradationAdjustmentClient);
        if (engine()) {
            inner.earlyRequests.emplace();
        }
        persistObject_ = persisti::IPersist::Connect()->openObject(featureObject);
        persistGroup_ = persistObject_->getItemGroups()->openGroup(featureGroup);
    });
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentClientRegistered() {
    scheduleWithinTenure([this] {
        InnerData& inner = inner_.get();
        const auto earlyRequests = std::exchange(inner.earlyRequests, std::nullopt);
        inner.engineServer = mfpi::IMfpServer::Connect()->newEngineServer();
        if (inner.engineServer) {
            const Tenure::Scope scope(tenure());
            inner.engineServer->registerEngineClient(shared_from_this());
        }
        if (earlyRequests) {
            for (const auto& request : *earlyRequests) {
                request();
            }
        }
    });
}

void AutoGradationAdjustmentStateServer::scheduleWithEngineServer(std::function<void()> request,
                                                                  trace::CallSite operation) {
    schedule(
        [this, request = std::move(request)] {
            if (auto& earlyRequests = inner_.get().earlyRequests) {
                earlyRequests->push_back(request);
            } else {
                request();
            }
        },
        operation);
}

void AutoGradationAdjustmentStateServer::engineClientRegistered() {
    toClient(&Client::autoGradationAdjustmentStateClientRegistered);
}

void AutoGradationAdjustmentStateServer::unregisterAutoGradationAdjustmentStateClient() {
    scheduleWithEngineServer([this] {
        if (const auto& server = inner_.get().engineServer) {
            server->unregisterEngineClient();
        } else {
            beginDetach(&Engine::unregisterAutoGradationAdjustmentClient,
                        &Client::autoGradationAdjustmentStateClientUnregistered);
        }
    });
}

void AutoGradationAdjustmentStateServer::engineClientUnregistered() {
    schedule([this] {
        inner_.get().engineServer.reset();
        if (const auto server = engine()) {
            server->unregisterAutoGradationAdjustmentClient();
        }
    });
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentClientUnregistered() {
    schedule([this] { detach(&Client::autoGradationAdjustmentStateClientUnregistered); });
}

// Media

void AutoGradationAdjustmentStateServer::createAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium,
                                                                             std::int32_t first,
                                                                             std::int32_t second) {
    changeMedium(&IMediaConnector::createCalibrationMedium, medium, first, second,
                 &Self::autoGradationAdjustmentMediumCreated,
                 &Self::failedToCreateAutoGradationAdjustmentMedium);
}

void AutoGradationAdjustmentStateServer::useAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium,
                                                                          std::int32_t first,
                                                                          std::int32_t second) {
    changeMedium(&IMediaConnector::useCalibrationMedium, medium, first, second,
                 &Self::autoGradationAdjustmentMediumInUse, &Self::failedToUseAutoGradationAdjustmentMedium);
}

void AutoGradationAdjustmentStateServer::unuseAutoGradationAdjustmentMedium(const xtmi::MediaInfo& medium,
                                                                            std::int32_t first,
                                                                            std::int32_t second) {
    changeMedium(&IMediaConnector::unuseCalibrationMedium, medium, first, second,
                 &Self::autoGradationAdjustmentMediumUnused,
                 &Self::failedToUnuseAutoGradationAdjustmentMedium);
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentMediumCreated() {
    toClient(&Client::autoGradationAdjustmentMediumCreated);
}

void AutoGradationAdjustmentStateServer::failedToCreateAutoGradationAdjustmentMedium() {
    toClient(&Client::failedToCreateAutoGradationAdjustmentMedium);
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentMediumInUse() {
    toClient(&Client::autoGradationAdjustmentMediumInUse);
}

void AutoGradationAdjustmentStateServer::failedToUseAutoGradationAdjustmentMedium() {
    toClient(&Client::failedToUseAutoGradationAdjustmentMedium);
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentMediumUnused() {
    toClient(&Client::autoGradationAdjustmentMediumUnused);
}

void AutoGradationAdjustmentStateServer::failedToUnuseAutoGradationAdjustmentMedium() {
    toClient(&Client::failedToUnuseAutoGradationAdjustmentMedium);
}

// The method

void AutoGradationAdjustmentStateServer::inquireAutoGradationAdjustmentMethodEnabled() {
    toEngine(&Engine::inquireAutoGradationAdjustmentMethodEnabled);
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentMethodEnabledInquired(bool enabled) {
    toClient(&Client::autoGradationAdjustmentMethodEnabledInquired, enabled);
}

void AutoGradationAdjustmentStateServer::failedToInquireAutoGradationAdjustmentMethodEnabled() {
    toClient(&Client::failedToInquireAutoGradationAdjustmentMethodEnabled);
}

// A slot inquiry: which devices are there?

void AutoGradationAdjustmentStateServer::inquireAutoGradationAdjustmentSlot(std::int32_t slotIndex) {
    scheduleWithEngineServer([this, slotIndex] {
        InnerData& inner = inner_.get();
        if (!inner.engineServer) {
            return;
        }
        inner.slot.setSlotIndex(slotIndex);
        const bool scannerAllowed = persistGroup_->readBoolean(scannerAllowedItem);
        if (!scannerAllowed) {
            inner.scannerPresence = Presence::absent;
        }
        if (inner.scannerPresence != Presence::unknown && inner.sensorPresence != Presence::unknown) {
            inquireSlots();
        } else if (scannerAllowed) {
            inner.engineServer->inquireScannerInfo();
        } else {
            inquireSensor();
        }
    });
}

void AutoGradationAdjustmentStateServer::scannerInfoInquired(bool present) {
    scheduleWithinTenure([this, present] {
        inner_.get().scannerPresence = present ? Presence::present : Presence::absent;
        inquireSensor();
    });
}

void AutoGradationAdjustmentStateServer::failedToInquireScannerInfo() {
    scheduleWithinTenure([this] { inquireSensor(); });
}

void AutoGradationAdjustmentStateServer::inquireSensor() {
    if (const auto& server = inner_.get().engineServer) {
        server->inquireSensorInfo();
    }
}

void AutoGradationAdjustmentStateServer::sensorInfoInquired(bool present) {
    scheduleWithinTenure([this, present] {
        inner_.get().sensorPresence = present ? Presence::present : Presence::absent;
        inquireSlots();
    });
}

void AutoGradationAdjustmentStateServer::failedToInquireSensorInfo() {
    scheduleWithinTenure([this] { inquireSlots(); });
}

void AutoGradationAdjustmentStateServer::sensorOperationalInquired(bool /*operational*/) {
    schedule([] { VEK_FATAL("Not implemented."); });
}

void AutoGradationAdjustmentStateServer::failedToInquireSensorOperational() {
    schedule([] { VEK_FATAL("Not implemented."); });
}

// A slot inquiry: the records and the medium

void AutoGradationAdjustmentStateServer::inquireSlots() {
    const InnerData& inner = inner_.get();
    if (inner.scannerPresence == Presence::present) {
        inquireScannerBasedSlotInfo();
    } else if (inner.sensorPresence == Presence::present) {
        inquireSensorBasedSlotInfo();
    } else {
        VEK_TRACE("Engine does not report configuration, therefore scanner and/or sensor presence unknown.");
        const Tenure::Scope scope(tenure());
        failedToInquireAutoGradationAdjustmentSlotInfoOrMedium();
    }
}

void AutoGradationAdjustmentStateServer::inquireSlotInfo(ProcedureType type) {
    InnerData& inner = inner_.get();
    inner.procedureType = type;
    if (const auto server = engine()) {
        server->inquireAutoGradationAdjustmentSlotInfo(static_cast<std::int32_t>(type),
                                                       inner.slot.getSlotIndex());
    }
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentSlotInfoInquired(
    const mfpi::AutoGradationAdjustmentSlotInfo& info) {
    scheduleWithinTenure([this, info] {
        if (client()) {
            takeSlotInfo(info);
        }
    });
}

void AutoGradationAdjustmentStateServer::takeSlotInfo(const mfpi::AutoGradationAdjustmentSlotInfo& info) {
    InnerData& inner = inner_.get();
    if (info.getMediumId() == 0) {
        markEmpty(inner.slot);
        client()->autoGradationAdjustmentSlotInquired(inner.slot);
        return;
    }
    if (!inner.procedureType) {
        VEK_FATAL("Invalid procedure type.");
        return;
    }
    if (inner.procedureType == ProcedureType::scannerBased) {
        inner.scannerMediumId = info.getMediumId();
        if (inner.sensorPresence == Presence::present) {
            inquireSensorBasedSlotInfo();
            return;
        }
    } else if (inner.scannerPresence == Presence::present && inner.scannerMediumId != info.getMediumId()) {
        client()->failedToInquireAutoGradationAdjustmentSlot();
        return;
    }
    inner.slot.setInUse(true);
    inner.slot.setRegistrationDateTime(info.getRegistrationDateTime());
    mediaConnector()->inquireCalibrationMedium(
        kind, inner.slot.getSlotIndex(), info.getMediumId(),
        bindWithinTenure(&Self::autoGradationAdjustmentMediumInquired),
        bindWithinTenure(&Self::failedToInquireAutoGradationAdjustmentSlotInfoOrMedium));
}

void AutoGradationAdjustmentStateServer::autoGradationAdjustmentMediumInquired(const SlotMedium& medium) {
    toClient([this, medium](Client& asker) {
        auto& slot = inner_.get().slot;
        putMedium(slot, medium);
        asker.autoGradationAdjustmentSlotInquired(slot);
    });
}

void AutoGradationAdjustmentStateServer::failedToInquireAutoGradationAdjustmentSlotInfo() {
    failedToInquireAutoGradationAdjustmentSlotInfoOrMedium();
}

void AutoGradationAdjustmentStateServer::failedToInquireAutoGradationAdjustmentSlotInfoOrMedium() {
    toClient(&Client::failedToInquireAutoGradationAdjustmentSlot);
}

}  // namespace vek::dvcprx::xtms_halvo
