#pragma once

/// VORN, the engine command channel: messages with their replies, and events.
///
/// Every operation may be called from any thread and returns at once. The channel calls its clients on
/// threads of its own, never from within an operation.
///
/// A payload is a sequence of words with a size in bytes. Byte n is byte n mod 4, counted from the least
/// significant, of word n / 4.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::iface::vorni {

/// A reply or an event.
class IMessage : public IReference {
public:
    /// The data item (SUID) that an event is about.
    virtual std::uint32_t getDataItem() const = 0;
    /// The size is the engine's claim: nothing ensures that `words` holds that many bytes.
    virtual void getPayload(std::vector<std::uint32_t>& words, std::int32_t& size) const = 0;
};

/// The outcome of one message. The channel keeps the object until it has called exactly one of the two, which
/// may be after the session was closed.
///
/// A message that is open when the connection is lost ends in `messageFailed`, however late, and the engine
/// never carries it out. The settings servers rest their recovery on this: after a loss of VORN they give up
/// an answer that is still due and go on with new messages, which the old one, carried out late, would undo.
class IMessageResult : public IReference {
public:
    virtual void replyReceived(std::shared_ptr<IMessage> reply) = 0;
    /// The message could not be delivered, or got no answer.
    virtual void messageFailed() = 0;
};

class IEventClient : public IReference {
public:
    virtual void eventReceived(std::shared_ptr<IMessage> event) = 0;
};

class ISessionClient : public IReference {
public:
    virtual void reserved1(std::int32_t) = 0;
    virtual void connected(std::int32_t) = 0;
    virtual void disconnected() = 0;
};

/// Holds its session client and its event clients until it is closed or released. A call of theirs that is
/// already under way may still arrive.
class ISession : public IReference {
public:
    virtual void sendMessage(std::uint32_t messageClass, std::uint32_t code, std::uint32_t size,
                             const std::vector<std::uint32_t>& words,
                             std::shared_ptr<IMessageResult> result) = 0;
    /// Every later event of `dataItem` goes to `client`.
    virtual void subscribe(std::shared_ptr<IEventClient> client, std::uint32_t dataItem) = 0;
    virtual void unsubscribeAll() = 0;
    virtual void close() = 0;
};

class IVorn : public IReference {
public:
    static std::shared_ptr<IVorn> Connect() { return platform::required<IVorn>(); }

    /// The session may be used at once; `client` hears when it is connected to the engine.
    virtual std::shared_ptr<ISession> openSession(std::shared_ptr<ISessionClient> client,
                                                  const std::string& name) = 0;
};

}  // namespace vek::iface::vorni
