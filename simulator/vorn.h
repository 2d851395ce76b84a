#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "simulator/bytes.h"
#include "simulator/channel.h"
#include "simulator/namespaces.h"
#include "vek/vorni.h"

namespace vek::simulator {

/// A message as the engine has received it.
struct VornMessage {
    std::uint32_t messageClass;
    std::uint32_t code;
    Bytes bytes;
};

/// "100 2F7: 00 00 00 00 02 00 8B 02": class, code and bytes.
std::string toHex(const VornMessage& message);

/// A reply or an event on its way to the module.
class VornAnswer final : public vorni::IMessage {
public:
    explicit VornAnswer(const Bytes& bytes, std::uint32_t dataItem = 0);
    /// For one whose size is a lie.
    VornAnswer(std::vector<std::uint32_t> words, std::int32_t size, std::uint32_t dataItem = 0);

    std::uint32_t getDataItem() const override { return dataItem_; }
    void getPayload(std::vector<std::uint32_t>& words, std::int32_t& size) const override;

private:
    std::vector<std::uint32_t> words_;
    std::int32_t size_;
    std::uint32_t dataItem_;
};

/// The engine's end of the command channel. It knows the forms of the messages; what they mean is added by
/// the other parts, in their constructors. Their functions run on the engine's thread, and only for a message
/// that is treated normally.
///
/// A message that nobody has added, or that is malformed, has the line "vorn unknown ..." and fails. So does
/// one that is answered after the connection on which it was sent has been lost, and it is not carried out.
class Vorn final : public vorni::IVorn, public Channel {
public:
    using Path = std::vector<std::uint16_t>;
    using Reader = std::function<Bytes()>;
    /// These two tell whether the engine accepts what it is given.
    using Writer = std::function<bool(std::uint16_t value)>;
    using Action = std::function<bool(const Bytes& payload)>;

    explicit Vorn(Responder& responder) : Channel(responder, "vorn") {}

    std::shared_ptr<vorni::ISession> openSession(std::shared_ptr<vorni::ISessionClient> client,
                                                 const std::string& name) override;

    // Answered with data. `Treatment::fail` fails the message, and `Treatment::garble` cuts the reply short.

    /// "vorn read NAME". `read` gives the whole reply.
    void onRead(const Path& path, const std::string& name, Reader read);
    /// "vorn inquire NAME". `read` gives what follows the reply's head.
    void onInquiry(std::uint16_t dataItem, const std::string& name, Reader read);
    /// "vorn fetch NAME", a user message. `read` gives the whole reply.
    void onFetch(std::uint32_t code, const std::string& name, Reader read);

    // Merely acknowledged. One that is not accepted, or is mistreated in either way, fails.

    /// "vorn write NAME VALUE"
    void onWrite(const Path& path, const std::string& name, Writer write);
    /// "vorn order NAME", a user message.
    void onOrder(std::uint32_t code, const std::string& name, Action action);

    /// "vorn command NAME", a user message with a status reply. One that is not accepted, or that gets
    /// `Treatment::fail`, has a bad status; `Treatment::garble` cuts the reply short.
    void onCommand(std::uint32_t code, const std::string& name, Action action);

    /// Sends an event to those who have subscribed to `dataItem` by now, after the answer that is under way.
    void emit(std::uint32_t dataItem, const Bytes& bytes) { emit(dataItem, VornAnswer(bytes, dataItem)); }
    void emit(std::uint32_t dataItem, const VornAnswer& event);

    /// The next message gets this reply, whatever it asks for, and is not carried out.
    void replyToNext(const VornAnswer& reply);
    /// The messages since the last call.
    std::vector<VornMessage> takeMessages();

private:
    class Session;

    /// No reply means that the message fails.
    using Reply = std::optional<VornAnswer>;

    struct Service {
        std::string line;
        std::function<Reply(Treatment, const Bytes& payload)> serve;
    };

    enum class Form { read, write, inquiry, user };
    /// A form with its path, data item or code.
    using Address = std::pair<Form, std::vector<std::uint32_t>>;

    static std::optional<Address> addressOf(const VornMessage& message);

    void addDataService(Address address, std::string line, Reader read);
    void addAcknowledgedService(Address address, std::string line, Action action);
    void add(Address address, Service service);
    Service serviceFor(const VornMessage& message);
    void receive(const VornMessage& message, bool sessionOpen, std::shared_ptr<vorni::IMessageResult> result);

    std::mutex mutex_;
    std::map<Address, Service> services_;
    std::deque<VornAnswer> scriptedReplies_;
    std::vector<VornMessage> messages_;
};

}  // namespace vek::simulator
