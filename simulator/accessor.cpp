#include "simulator/accessor.h"

#include <utility>

namespace vek::simulator {
namespace {

class Message final : public accessori::IMessage {
public:
    explicit Message(std::int32_t identifier) : content_{identifier, {}} {}

    void setField(std::int32_t index, std::int32_t size, std::uint16_t value) override {
        setField(index, size, std::vector<std::uint32_t>{value});
    }

    void setField(std::int32_t index, std::int32_t size, const std::vector<std::uint32_t>& words) override {
        content_.fields[index] = fromWords(words, size);
    }

    std::int32_t getIntegerField(std::int32_t index) const override {
        const auto field = content_.fields.find(index);
        if (field == content_.fields.end() || field->second.empty()) {
            return 0;
        }
        return static_cast<std::int32_t>(toWords(field->second).front());
    }

    const AccessorMessage& content() const { return content_; }

private:
    AccessorMessage content_;
};

class Confirmation final : public accessori::IConfirmation {
public:
    Confirmation(Responder& responder, std::string session)
        : responder_(responder), session_(std::move(session)) {}

    void confirm() override { responder_.record("accessor confirm " + session_); }

private:
    Responder& responder_;
    const std::string session_;
};

}  // namespace

class Accessor::Session final : public accessori::ISession,
                                public accessori::IMessageFacility,
                                public Channel::Session,
                                public std::enable_shared_from_this<Session> {
public:
    Session(Accessor& accessor, std::shared_ptr<accessori::ISessionClient> client, const std::string& name)
        : Channel::Session(accessor, name), accessor_(accessor), client_(std::move(client)) {}

    std::shared_ptr<accessori::IMessageFacility> getMessageFacility(std::int32_t) override {
        return shared_from_this();
    }

    void close() override { end(); }

    std::shared_ptr<accessori::IMessage> createMessage(std::int32_t identifier) override {
        return std::make_shared<Message>(identifier);
    }

    void sendMessage(std::shared_ptr<accessori::IMessage> message,
                     std::shared_ptr<accessori::IMessageResult> result) override {
        accessor_.receive(dynamic_cast<const Message&>(*message).content(), isOpen(), std::move(result));
    }

    void announce() {
        if (const auto listener = client()) {
            listener->reserved3(newConfirmation());
        }
    }

private:
    void reportConnection(bool connected) override {
        const auto listener = client();
        if (listener && connected) {
            listener->connected();
        } else if (listener) {
            listener->prepareForDisconnect(newConfirmation());
        }
    }

    void releaseClients() override {
        std::shared_ptr<accessori::ISessionClient> released;
        const std::lock_guard lock(mutex_);
        client_.swap(released);
    }

    std::shared_ptr<accessori::ISessionClient> client() {
        const std::lock_guard lock(mutex_);
        return client_;
    }

    std::shared_ptr<Confirmation> newConfirmation() const {
        return std::make_shared<Confirmation>(accessor_.responder(), name());
    }

    Accessor& accessor_;
    std::mutex mutex_;
    std::shared_ptr<accessori::ISessionClient> client_;
};

std::shared_ptr<accessori::ISession> Accessor::openSession(std::shared_ptr<accessori::ISessionClient> client,
                                                           const std::string& name) {
    auto session = std::make_shared<Session>(*this, std::move(client), name);
    open(session);
    return session;
}

void Accessor::onMessage(std::int32_t identifier, const std::string& name, Handler handler) {
    const std::lock_guard lock(mutex_);
    services_[identifier] = {"accessor send " + name, std::move(handler)};
}

void Accessor::announce() {
    responder().post([this] {
        for (const auto& session : sessions()) {
            static_cast<Session&>(*session).announce();
        }
    });
}

std::vector<AccessorMessage> Accessor::takeMessages() {
    const std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
}

Accessor::Service Accessor::serviceFor(const AccessorMessage& message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(message);
    const auto found = services_.find(message.identifier);
    if (found == services_.end()) {
        return {"accessor unknown " + std::to_string(message.identifier), {}};
    }
    return found->second;
}

void Accessor::receive(const AccessorMessage& message, bool sessionOpen,
                       std::shared_ptr<accessori::IMessageResult> result) {
    Service service = serviceFor(message);
    responder().answer(
        std::move(service.line), [this, handler = std::move(service.handler), message, sessionOpen,
                                  result = std::move(result)](Treatment treatment) {
            if (!handler || !sessionOpen || !isConnected() || treatment == Treatment::fail) {
                result->messageFailed();
                return;
            }
            const std::int32_t outcome = treatment == Treatment::garble ? garbledResult : handler(message);
            const auto reply = std::make_shared<Message>(message.identifier);
            reply->setField(0, sizeof outcome, std::vector{static_cast<std::uint32_t>(outcome)});
            result->replyReceived(reply);
        });
}

}  // namespace vek::simulator
