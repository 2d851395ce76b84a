#include "simulator/vorn.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace vek::simulator {
namespace {

constexpr std::uint32_t coreClass = 0x100;
constexpr std::uint32_t userClass = 0x1B0;

// A read and a write begin: FFFD, the length of the path, six path words, a tag, the length of the data.
constexpr std::size_t pathLengthAt = 2;
constexpr std::size_t pathAt = 4;
constexpr std::size_t tagAt = 16;
constexpr std::size_t dataLengthAt = 18;
constexpr std::size_t readSize = 20;
constexpr std::size_t valueAt = 24;
constexpr std::size_t writeSize = 26;

constexpr std::size_t itemLengthAt = 4;
constexpr std::size_t itemAt = 6;
constexpr std::size_t inquirySize = 8;

constexpr std::size_t statusAt = 10;
constexpr std::size_t statusReplySize = 12;

bool isRead(const VornMessage& message) {
    return (message.code == 0x2F0 || message.code == 0x2F1) && message.bytes.size() == readSize &&
           get16(message.bytes, tagAt) == 0xFFFF;
}

bool isWrite(const VornMessage& message) {
    return (message.code == 0x3F0 || message.code == 0x3F1) && message.bytes.size() == writeSize &&
           get16(message.bytes, tagAt) == 0xFFFE && get16(message.bytes, dataLengthAt) == 2;
}

bool isInquiry(const VornMessage& message) {
    return message.code == 0x2F7 && message.bytes.size() == inquirySize &&
           get16(message.bytes, itemLengthAt) == 2;
}

/// Empty for a malformed header.
std::vector<std::uint32_t> pathOf(const Bytes& bytes) {
    const std::size_t end = pathAt + get16(bytes, pathLengthAt);
    std::vector<std::uint32_t> path;
    if (get16(bytes, 0) == 0xFFFD && end <= tagAt) {
        for (std::size_t at = pathAt; at < end; at += 2) {
            path.push_back(get16(bytes, at));
        }
    }
    return path;
}

VornAnswer statusReply(bool good) {
    Bytes reply(statusReplySize);
    put16(reply, statusAt, good ? 0 : 1);
    return VornAnswer(reply);
}

/// Only the first word arrives, though the size still counts them all.
VornAnswer cutShort(const VornAnswer& whole) {
    std::vector<std::uint32_t> words;
    std::int32_t size = 0;
    whole.getPayload(words, size);
    words.resize(1);
    return {words, size};
}

}  // namespace

std::string toHex(const VornMessage& message) {
    std::ostringstream text;
    text << std::hex << std::uppercase << message.messageClass << ' ' << message.code << ':'
         << (message.bytes.empty() ? "" : " ") << toHex(message.bytes);
    return text.str();
}

VornAnswer::VornAnswer(const Bytes& bytes, std::uint32_t dataItem)
    : VornAnswer(toWords(bytes), static_cast<std::int32_t>(bytes.size()), dataItem) {}

VornAnswer::VornAnswer(std::vector<std::uint32_t> words, std::int32_t size, std::uint32_t dataItem)
    : words_(std::move(words)), size_(size), dataItem_(dataItem) {}

void VornAnswer::getPayload(std::vector<std::uint32_t>& words, std::int32_t& size) const {
    words = words_;
    size = size_;
}

class Vorn::Session final : public vorni::ISession, public Channel::Session {
public:
    Session(Vorn& vorn, std::shared_ptr<vorni::ISessionClient> client, const std::string& name)
        : Channel::Session(vorn, name), vorn_(vorn), client_(std::move(client)) {}

    void sendMessage(std::uint32_t messageClass, std::uint32_t code, std::uint32_t size,
                     const std::vector<std::uint32_t>& words,
                     std::shared_ptr<vorni::IMessageResult> result) override {
        vorn_.receive({messageClass, code, fromWords(words, size)}, isOpen(), std::move(result));
    }

    void subscribe(std::shared_ptr<vorni::IEventClient> client, std::uint32_t dataItem) override {
        record("subscribe " + std::to_string(dataItem));
        const std::lock_guard lock(mutex_);
        subscriptions_.emplace(dataItem, std::move(client));
    }

    void unsubscribeAll() override {
        record("unsubscribe");
        endSubscriptions();
    }

    void close() override { end(); }

    void addSubscribersTo(std::vector<std::weak_ptr<vorni::IEventClient>>& all, std::uint32_t dataItem) {
        const std::lock_guard lock(mutex_);
        const auto [first, last] = subscriptions_.equal_range(dataItem);
        std::for_each(first, last, [&](const auto& subscription) { all.push_back(subscription.second); });
    }

private:
    using Subscriptions = std::multimap<std::uint32_t, std::shared_ptr<vorni::IEventClient>>;

    void reportConnection(bool connected) override {
        std::unique_lock lock(mutex_);
        const auto client = client_;
        lock.unlock();
        if (client && connected) {
            client->connected(0);
        } else if (client) {
            client->disconnected();
        }
    }

    // A client goes outside the lock, since it may be the session's owner.
    void releaseClients() override {
        endSubscriptions();
        std::shared_ptr<vorni::ISessionClient> released;
        const std::lock_guard lock(mutex_);
        client_.swap(released);
    }

    void endSubscriptions() {
        Subscriptions ended;
        const std::lock_guard lock(mutex_);
        subscriptions_.swap(ended);
    }

    Vorn& vorn_;
    std::mutex mutex_;
    std::shared_ptr<vorni::ISessionClient> client_;
    Subscriptions subscriptions_;
};

std::shared_ptr<vorni::ISession> Vorn::openSession(std::shared_ptr<vorni::ISessionClient> client,
                                                   const std::string& name) {
    auto session = std::make_shared<Session>(*this, std::move(client), name);
    open(session);
    return session;
}

void Vorn::onRead(const Path& path, const std::string& name, Reader read) {
    addDataService({Form::read, {path.begin(), path.end()}}, "vorn read " + name, std::move(read));
}

void Vorn::onInquiry(std::uint16_t dataItem, const std::string& name, Reader read) {
    addDataService({Form::inquiry, {dataItem}}, "vorn inquire " + name, [dataItem, read = std::move(read)] {
        Bytes reply = read();
        reply.insert(reply.begin(), inquirySize, 0);
        put16(reply, itemAt, dataItem);
        return reply;
    });
}

void Vorn::onFetch(std::uint32_t code, const std::string& name, Reader read) {
    addDataService({Form::user, {code}}, "vorn fetch " + name, std::move(read));
}

void Vorn::onWrite(const Path& path, const std::string& name, Writer write) {
    addAcknowledgedService(
        {Form::write, {path.begin(), path.end()}}, "vorn write " + name,
        [write = std::move(write)](const Bytes& payload) { return write(get16(payload, valueAt)); });
}

void Vorn::onOrder(std::uint32_t code, const std::string& name, Action action) {
    addAcknowledgedService({Form::user, {code}}, "vorn order " + name, std::move(action));
}

void Vorn::onCommand(std::uint32_t code, const std::string& name, Action action) {
    const auto serve = [action = std::move(action)](Treatment treatment, const Bytes& payload) -> Reply {
        if (treatment == Treatment::garble) {
            return cutShort(statusReply(true));
        }
        return statusReply(treatment == Treatment::normal && action(payload));
    };
    add({Form::user, {code}}, {"vorn command " + name, serve});
}

void Vorn::emit(std::uint32_t dataItem, const VornAnswer& event) {
    std::vector<std::weak_ptr<vorni::IEventClient>> subscribers;
    for (const auto& session : sessions()) {
        static_cast<Session&>(*session).addSubscribersTo(subscribers, dataItem);
    }
    responder().post([this, subscribers, message = std::make_shared<VornAnswer>(event)] {
        for (const auto& subscriber : subscribers) {
            if (const auto client = subscriber.lock(); client && isConnected()) {
                client->eventReceived(message);
            }
        }
    });
}

void Vorn::replyToNext(const VornAnswer& reply) {
    const std::lock_guard lock(mutex_);
    scriptedReplies_.push_back(reply);
}

std::vector<VornMessage> Vorn::takeMessages() {
    const std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
}

std::optional<Vorn::Address> Vorn::addressOf(const VornMessage& message) {
    if (message.messageClass == userClass) {
        return Address{Form::user, {message.code}};
    }
    if (message.messageClass != coreClass) {
        return std::nullopt;
    }
    if (isRead(message)) {
        return Address{Form::read, pathOf(message.bytes)};
    }
    if (isWrite(message)) {
        return Address{Form::write, pathOf(message.bytes)};
    }
    if (isInquiry(message)) {
        return Address{Form::inquiry, {get16(message.bytes, itemAt)}};
    }
    return std::nullopt;
}

void Vorn::addDataService(Address address, std::string line, Reader read) {
    const auto serve = [read = std::move(read)](Treatment treatment, const Bytes&) -> Reply {
        if (treatment == Treatment::fail) {
            return std::nullopt;
        }
        const VornAnswer reply(read());
        return treatment == Treatment::garble ? cutShort(reply) : reply;
    };
    add(std::move(address), {std::move(line), serve});
}

void Vorn::addAcknowledgedService(Address address, std::string line, Action action) {
    const auto serve = [action = std::move(action)](Treatment treatment, const Bytes& payload) -> Reply {
        if (treatment != Treatment::normal || !action(payload)) {
            return std::nullopt;
        }
        return statusReply(true);
    };
    add(std::move(address), {std::move(line), serve});
}

void Vorn::add(Address address, Service service) {
    const std::lock_guard lock(mutex_);
    services_.insert_or_assign(std::move(address), std::move(service));
}

Vorn::Service Vorn::serviceFor(const VornMessage& message) {
    const auto address = addressOf(message);
    const std::lock_guard lock(mutex_);
    messages_.push_back(message);

    Service service;
    if (const auto found = address ? services_.find(*address) : services_.end(); found != services_.end()) {
        service = found->second;
        if (address->first == Form::write) {
            service.line += ' ' + std::to_string(get16(message.bytes, valueAt));
        }
    } else {
        service = {"vorn unknown " + toHex(message), [](Treatment, const Bytes&) { return Reply(); }};
    }
    if (!scriptedReplies_.empty()) {
        service.serve = [reply = scriptedReplies_.front()](Treatment, const Bytes&) { return Reply(reply); };
        scriptedReplies_.pop_front();
    }
    return service;
}

void Vorn::receive(const VornMessage& message, bool sessionOpen,
                   std::shared_ptr<vorni::IMessageResult> result) {
    Service service = serviceFor(message);
    responder().answer(
        std::move(service.line),
        [this, serve = std::move(service.serve), payload = message.bytes, sessionOpen,
         sentOn = connectionNumber(), result = std::move(result)](Treatment treatment) {
            const bool sameConnection = isConnected() && connectionNumber() == sentOn;
            if (const Reply reply = sessionOpen && sameConnection ? serve(treatment, payload) : Reply()) {
                result->replyReceived(std::make_shared<VornAnswer>(*reply));
            } else {
                result->messageFailed();
            }
        });
}

}  // namespace vek::simulator
