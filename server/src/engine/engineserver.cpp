#include "engine/engineserver.h"

#include <optional>
#include <utility>

#include "engine/adjustevent.h"
#include "engine/vorn_r605andr617.h"
#include "engine/vorn_r617.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

using mfpi::IEngineClient;

namespace {

constexpr CommandWord abortCommand = 0x100;

using FlagDecoder = bool (*)(std::int32_t size, const PayloadWords& words, bool& flag);
using FlagCall = void (IEngineClient::*)(bool);

std::optional<bool> decodeFlag(const vorni::IMessage& message, FlagDecoder decode) {
    const auto [size, words] = payloadOf(message);
    bool flag = false;
    return decode(size, words, flag) ? std::optional(flag) : std::nullopt;
}

/// What an event means to the client: its flag, or nothing if it cannot be decoded.
auto flagEvent(std::shared_ptr<vorni::IMessage> event, std::uint16_t dataItem, const char* dataItemName,
               FlagDecoder decode, FlagCall report) {
    return [event = std::move(event), dataItem, dataItemName, decode, report](IEngineClient& client) {
        if (event->getDataItem() != dataItem) {
            VEK_FATAL("suid == 0x%x != %s", event->getDataItem(), dataItemName);
        }
        if (const auto flag = decodeFlag(*event, decode)) {
            (client.*report)(*flag);
        }
    };
}

/// What the reply to an inquiry means to the client: its flag, or a failure if it cannot be decoded.
auto flagReply(std::shared_ptr<vorni::IMessage> reply, FlagDecoder decode, FlagCall inquired,
               void (IEngineClient::*failed)()) {
    return [reply = std::move(reply), decode, inquired, failed](IEngineClient& client) {
        if (const auto flag = decodeFlag(*reply, decode)) {
            (client.*inquired)(*flag);
        } else {
            (client.*failed)();
        }
    };
}

}  // namespace

// The server holds its sessions, and they hold these two. If these held the server in turn, one that is
// released while it is registered would never go, and would report to its client for ever.

class EngineServer::AccessorSessionClient final : public accessori::ISessionClient {
public:
    explicit AccessorSessionClient(std::weak_ptr<EngineServer> server) : server_(std::move(server)) {}

    void connected() override {
        if (const auto server = server_.lock()) {
            server->connected();
        }
    }

    void prepareForDisconnect(std::shared_ptr<accessori::IConfirmation> handle) override {
        if (const auto server = server_.lock()) {
            server->prepareForDisconnect(std::move(handle));
        } else {
            handle->confirm();
        }
    }

    void reserved3(std::shared_ptr<accessori::IConfirmation> handle) override { handle->confirm(); }

private:
    const std::weak_ptr<EngineServer> server_;
};

class EngineServer::VornSessionClient final : public vorni::ISessionClient {
public:
    explicit VornSessionClient(std::weak_ptr<EngineServer> server) : server_(std::move(server)) {}

    void reserved1(std::int32_t) override {}

    void connected(std::int32_t unused) override {
        if (const auto server = server_.lock()) {
            server->connected(unused);
        }
    }

    void disconnected() override {
        if (const auto server = server_.lock()) {
            server->disconnected();
        }
    }

private:
    const std::weak_ptr<EngineServer> server_;
};

void EngineServer::registerEngineClient(std::shared_ptr<IEngineClient> client) {
    registerClient(std::move(client), &IEngineClient::engineClientRegistered);
}

void EngineServer::unregisterEngineClient() {
    unregisterClient(&IEngineClient::engineClientUnregistered);
}

void EngineServer::inquireScannerInfo() {
    request([] { return engineInquiry(YS_SUID_SCANCAPA); }, &EngineServer::scannerInfoInquiredOnVorn,
            &EngineServer::failedToInquireScannerInfoOnVorn);
}

void EngineServer::inquireSensorInfo() {
    request([] { return engineInquiry(YS_SUID_DEVMODEL); }, &EngineServer::sensorInfoInquiredOnVorn,
            &EngineServer::failedToInquireSensorInfoOnVorn);
}

void EngineServer::inquireSensorOperational() {
    request([] { return engineInquiry(sensorOperationalDataItem()); },
            &EngineServer::sensorOperationalInquiredOnVorn,
            &EngineServer::failedToInquireSensorOperationalOnVorn);
}

void EngineServer::abortProcedure() {
    request([] { return userMessage(abortCommand); }, &EngineServer::abortingProcedure,
            &EngineServer::failedToAbortProcedure);
}

void EngineServer::openSessions() {
    inner_.get().accessorSession = accessori::IAccessor::Connect()->openSession(
        std::make_shared<AccessorSessionClient>(weak_from_this()), className(typeid(EngineServer)));
    openVornSession(std::make_shared<VornSessionClient>(weak_from_this()));

    subscribe(YS_SUID_SCANCAPA, &EngineServer::scannerEvent);
    if (sensorInfoEventSupported()) {
        subscribe(YS_SUID_DEVMODEL, &EngineServer::sensorEvent);
    }
    if (sensorOperationalEventSupported()) {
        subscribe(sensorOperationalDataItem(), &EngineServer::sensorOperationalEvent);
    }
    subscribe(adjustEventDataItem, &EngineServer::adjustEvent);
}

void EngineServer::closeSessions() {
    VornServer::closeSessions();
    if (const auto session = std::exchange(inner_.get().accessorSession, nullptr)) {
        session->close();
    }
}

void EngineServer::connected() {
    toClient(&IEngineClient::connectedToAccessor);
}

void EngineServer::prepareForDisconnect(std::shared_ptr<accessori::IConfirmation> handle) {
    schedule([this, handle = std::move(handle)] {
        // The channel waits for this whether or not there still is a client.
        handle->confirm();
        if (const auto registered = client()) {
            registered->disconnectedFromAccessor();
        }
    });
}

void EngineServer::connected(std::int32_t /*unused*/) {
    toClient(&IEngineClient::connectedToVorn);
}

void EngineServer::disconnected() {
    toClient(&IEngineClient::disconnectedFromVorn);
}

void EngineServer::scannerEvent(std::shared_ptr<vorni::IMessage> event) {
    toClient(flagEvent(std::move(event), YS_SUID_SCANCAPA, "YS_SUID_SCANCAPA", decodeScannerInfoEvent,
                       &IEngineClient::scannerInfo));
}

void EngineServer::sensorEvent(std::shared_ptr<vorni::IMessage> event) {
    toClient(flagEvent(std::move(event), YS_SUID_DEVMODEL, "YS_SUID_DEVMODEL", decodeSensorInfoEvent,
                       &IEngineClient::sensorInfo));
}

void EngineServer::sensorOperationalEvent(std::shared_ptr<vorni::IMessage> event) {
    toClient(flagEvent(std::move(event), sensorOperationalDataItem(), "YS_SUID_RCSTATUS",
                       decodeSensorOperationalEvent, &IEngineClient::sensorOperational));
}

void EngineServer::adjustEvent(std::shared_ptr<vorni::IMessage> event) {
    toClient(
        [event = std::move(event)](IEngineClient& client) { reportAdjustEvent(payloadOf(*event), client); });
}

void EngineServer::scannerInfoInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply) {
    toClient(flagReply(std::move(reply), decodeScannerInfoInquiry, &IEngineClient::scannerInfoInquired,
                       &IEngineClient::failedToInquireScannerInfo));
}

void EngineServer::sensorInfoInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply) {
    toClient(flagReply(std::move(reply), decodeSensorInfoInquiry, &IEngineClient::sensorInfoInquired,
                       &IEngineClient::failedToInquireSensorInfo));
}

void EngineServer::sensorOperationalInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply) {
    toClient(flagReply(std::move(reply), decodeSensorOperationalInquiry,
                       &IEngineClient::sensorOperationalInquired,
                       &IEngineClient::failedToInquireSensorOperational));
}

void EngineServer::failedToInquireScannerInfoOnVorn() {
    toClient(&IEngineClient::failedToInquireScannerInfo);
}

void EngineServer::failedToInquireSensorInfoOnVorn() {
    toClient(&IEngineClient::failedToInquireSensorInfo);
}

void EngineServer::failedToInquireSensorOperationalOnVorn() {
    toClient(&IEngineClient::failedToInquireSensorOperational);
}

void EngineServer::abortingProcedure() {
    toClient(&IEngineClient::abortingProcedure);
}

void EngineServer::failedToAbortProcedure() {
    toClient(&IEngineClient::failedToAbortProcedure);
}

}  // namespace vek::dvcprx::xtms_halvo
