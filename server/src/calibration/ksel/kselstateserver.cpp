#include "calibration/ksel/kselstateserver.h"

#include "calibration/common/slotmedia.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using Self = KselStateServer;

}  // namespace

// Registration

void KselStateServer::registerKselStateClient(std::shared_ptr<Client> client,
                                              const std::string& /*clientName*/) {
    schedule([this, client = std::move(client)] {
        abandonInquiries();
        attach(client, &mfpi::IMfpServer::newKselServer, &Engine::registerKselClient);
    });
}

void KselStateServer::kselClientRegistered() {
    toClient(&Client::kselStateClientRegistered);
}

void KselStateServer::unregisterKselStateClient() {
    schedule([this] { beginDetach(&Engine::unregisterKselClient, &Client::kselStateClientUnregistered); });
}

void KselStateServer::kselClientUnregistered() {
    schedule([this] {
        abandonInquiries();
        detach(&Client::kselStateClientUnregistered);
    });
}

// On and off

void KselStateServer::turnOffKsel() {
    toEngine(&Engine::turnOffKsel);
}

void KselStateServer::turnOnKsel() {
    toEngine(&Engine::turnOnKsel);
}

void KselStateServer::kselTurnedOff() {
    toClient(&Client::kselTurnedOff);
}

void KselStateServer::failedToTurnOffKsel() {
    toClient(&Client::failedToTurnOffKsel);
}

void KselStateServer::kselTurnedOn() {
    toClient(&Client::kselTurnedOn);
}

void KselStateServer::failedToTurnOnKsel() {
    toClient(&Client::failedToTurnOnKsel);
}

// Media

void KselStateServer::createKselMedium(const xtmi::MediaInfo& medium, std::int32_t first,
                                       std::int32_t second) {
    changeMedium(&IMediaConnector::createCalibrationMedium, medium, first, second, &Self::kselMediumCreated,
                 &Self::failedToCreateKselMedium);
}

void KselStateServer::useKselMedium(const xtmi::MediaInfo& medium, std::int32_t first, std::int32_t second) {
    changeMedium(&IMediaConnector::useCalibrationMedium, medium, first, second, &Self::kselMediumInUse,
                 &Self::failedToUseKselMedium);
}

void KselStateServer::unuseKselMedium(const xtmi::MediaInfo& medium, std::int32_t first,
                                      std::int32_t second) {
    changeMedium(&IMediaConnector::unuseCalibrationMedium, medium, first, second, &Self::kselMediumUnused,
                 &Self::failedToUnuseKselMedium);
}

void KselStateServer::kselMediumCreated() {
    toClient(&Client::kselMediumCreated);
}

void KselStateServer::failedToCreateKselMedium() {
    toClient(&Client::failedToCreateKselMedium);
}

void KselStateServer::kselMediumInUse() {
    toClient(&Client::kselMediumInUse);
}

void KselStateServer::failedToUseKselMedium() {
    toClient(&Client::failedToUseKselMedium);
}

void KselStateServer::kselMediumUnused() {
    toClient(&Client::kselMediumUnused);
}

void KselStateServer::failedToUnuseKselMedium() {
    toClient(&Client::failedToUnuseKselMedium);
}

// Slot inquiries

void KselStateServer::inquireKselSlot(std::int32_t slot) {
    schedule([this, slot] {
        if (engine()) {
            inner_.get().waitingSlots.push_back(slot);
            startNextInquiry();
        }
    });
}

void KselStateServer::kselSlotInfoInquired(const mfpi::KselSlotInfo& info) {
    scheduleWithinTenure([this, info] {
        InnerData& inner = inner_.get();
        if (!inner.inquiring) {
            return;
        }
        if (info.getMediumId() == 0) {
            markEmpty(inner.slot);
            endInquiry(/*succeeded=*/true);
            return;
        }
        inner.slot.setInUse(true);
        inner.slot.setRegistrationDateTime(info.getRegistrationDateTime());
        mediaConnector()->inquireCalibrationMedium(
            kind, inner.slot.getSlotIndex(), info.getMediumId(), bindWithinTenure(&Self::kselMediumInquired),
            bindWithinTenure(&Self::failedToInquireKselSlotInfoOrMedium));
    });
}

void KselStateServer::kselMediumInquired(const SlotMedium& medium) {
    scheduleWithinTenure([this, medium] {
        putMedium(inner_.get().slot, medium);
        endInquiry(/*succeeded=*/true);
    });
}

void KselStateServer::failedToInquireKselSlotInfo() {
    failedToInquireKselSlotInfoOrMedium();
}

void KselStateServer::failedToInquireKselSlotInfoOrMedium() {
    scheduleWithinTenure([this] { endInquiry(/*succeeded=*/false); });
}

void KselStateServer::startNextInquiry() {
    InnerData& inner = inner_.get();
    if (inner.inquiring || inner.waitingSlots.empty()) {
        return;
    }
    inner.slot.setSlotIndex(inner.waitingSlots.front());
    inner.waitingSlots.pop_front();
    inner.inquiring = true;
    engine()->inquireKselSlotInfo(inner.slot.getSlotIndex());
}

void KselStateServer::endInquiry(bool succeeded) {
    InnerData& inner = inner_.get();
    if (std::exchange(inner.inquiring, false) && client()) {
        if (succeeded) {
            client()->kselSlotInquired(inner.slot);
        } else {
            client()->failedToInquireKselSlot();
        }
    }
    startNextInquiry();
}

void KselStateServer::abandonInquiries() {
    InnerData& inner = inner_.get();
    inner.waitingSlots.clear();
    inner.inquiring = false;
}

}  // namespace vek::dvcprx::xtms_halvo
