#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/bytes.h"
#include "simulator/channel.h"
#include "simulator/namespaces.h"
#include "vek/accessori.h"

namespace vek::simulator {

/// A message as the engine has received it.
struct AccessorMessage {
    std::int32_t identifier;
    std::map<std::int32_t, Bytes> fields;
};

/// The engine's end of the accessor channel. What a message means is added by another part, in its
/// constructor; one that nobody has added has the line "accessor unknown IDENTIFIER" and fails.
///
/// A session that confirms an announcement leaves the line "accessor confirm NAME".
class Accessor final : public accessori::IAccessor, public Channel {
public:
    /// Gives field 0 of the reply. Runs on the engine's thread, and only for a message treated normally.
    using Handler = std::function<std::int32_t(const AccessorMessage&)>;

    /// Field 0 of a reply under `Treatment::garble`. `Treatment::fail` fails the message.
    static constexpr std::int32_t garbledResult = 0xBAD;

    explicit Accessor(Responder& responder) : Channel(responder, "accessor") {}

    std::shared_ptr<accessori::ISession> openSession(std::shared_ptr<accessori::ISessionClient> client,
                                                     const std::string& name) override;

    /// "accessor send NAME"
    void onMessage(std::int32_t identifier, const std::string& name, Handler handler);

    /// Makes the announcement that needs nothing but a confirmation.
    void announce();

    /// The messages since the last call.
    std::vector<AccessorMessage> takeMessages();

private:
    class Session;

    struct Service {
        std::string line;
        Handler handler;
    };

    Service serviceFor(const AccessorMessage& message);
    void receive(const AccessorMessage& message, bool sessionOpen,
                 std::shared_ptr<accessori::IMessageResult> result);

    std::mutex mutex_;
    std::map<std::int32_t, Service> services_;
    std::vector<AccessorMessage> messages_;
};

}  // namespace vek::simulator
