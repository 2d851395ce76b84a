#pragma once

/// The accessor channel: messages of numbered fields, with their replies.
///
/// Every operation may be called from any thread and returns at once. The channel calls its clients on
/// threads of its own, never from within an operation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::iface::accessori {

/// A message in the making, or a reply. It is for one thread at a time. Sizes are in bytes.
class IMessage : public IReference {
public:
    virtual void setField(std::int32_t index, std::int32_t size, std::uint16_t value) = 0;
    /// The field takes the first `size` bytes of `words`, each word least significant byte first.
    virtual void setField(std::int32_t index, std::int32_t size, const std::vector<std::uint32_t>& words) = 0;
    /// 0 for a field that the message does not have.
    virtual std::int32_t getIntegerField(std::int32_t index) const = 0;
};

/// The outcome of one message. The channel keeps the object until it has called exactly one of the two, which
/// may be after the session was closed.
class IMessageResult : public IReference {
public:
    virtual void replyReceived(std::shared_ptr<IMessage> reply) = 0;
    virtual void messageFailed() = 0;
};

class IMessageFacility : public IReference {
public:
    virtual std::shared_ptr<IMessage> createMessage(std::int32_t identifier) = 0;
    /// `message` must come from `createMessage`.
    virtual void sendMessage(std::shared_ptr<IMessage> message, std::shared_ptr<IMessageResult> result) = 0;
};

/// Lets the channel go on with what it has announced.
class IConfirmation : public IReference {
public:
    virtual void confirm() = 0;
};

class ISessionClient : public IReference {
public:
    virtual void connected() = 0;
    virtual void prepareForDisconnect(std::shared_ptr<IConfirmation> handle) = 0;
    /// Another announcement, which only needs to be confirmed.
    virtual void reserved3(std::shared_ptr<IConfirmation> handle) = 0;
};

/// Holds its session client until it is closed or released. A call that is already under way may still
/// arrive.
class ISession : public IReference {
public:
    /// Facility 0 is the only one known.
    virtual std::shared_ptr<IMessageFacility> getMessageFacility(std::int32_t number) = 0;
    virtual void close() = 0;
};

class IAccessor : public IReference {
public:
    static std::shared_ptr<IAccessor> Connect() { return platform::required<IAccessor>(); }

    /// The session may be used at once; `client` hears when it is connected to the engine.
    virtual std::shared_ptr<ISession> openSession(std::shared_ptr<ISessionClient> client,
                                                  const std::string& name) = 0;
};

}  // namespace vek::iface::accessori
