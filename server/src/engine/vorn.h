#pragma once

/// What comes back on the command channel: the adapters that turn the channel's calls into callbacks, and the
/// codecs of the payloads.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/vornpayload.h"
#include "skeleton/namespaces.h"
#include "vek/vorni.h"
#include "vek/xtmi/manualshadingcorrectiontable.h"

namespace vek::dvcprx::xtms_halvo {

/// Called on the channel's thread. An adapter skips one that is empty.
using VornCallback = std::function<void(std::shared_ptr<vorni::IMessage>)>;

/// Passes on every reply. A failed message reaches `onFailure` as an empty pointer.
class VornCoreMessageResult final : public vorni::IMessageResult {
public:
    VornCoreMessageResult(VornCallback onReply, VornCallback onFailure);

    void replyReceived(std::shared_ptr<vorni::IMessage> reply) override;
    void messageFailed() override;

private:
    const VornCallback onReply_;
    const VornCallback onFailure_;
};

/// As `VornCoreMessageResult`, but any reply other than a good status reply goes to `onFailure`.
class VornUserMessageResult final : public vorni::IMessageResult {
public:
    VornUserMessageResult(VornCallback onReply, VornCallback onFailure);

    void replyReceived(std::shared_ptr<vorni::IMessage> reply) override;
    void messageFailed() override;

private:
    const VornCallback onReply_;
    const VornCallback onFailure_;
};

class VornEvent final : public vorni::IEventClient {
public:
    explicit VornEvent(VornCallback onEvent);

    void eventReceived(std::shared_ptr<vorni::IMessage> event) override;

private:
    const VornCallback onEvent_;
};

/// The session client of a server that does not follow its session's connection.
class VornSessionClient : public vorni::ISessionClient {
public:
    void reserved1(std::int32_t) override {}
    void connected(std::int32_t) override {}
    void disconnected() override {}
};

// A decoder takes any size and any words. If it rejects them, it returns false and leaves its output alone.

/// An inquiry reply is the data of the corresponding event behind a head of this many bytes.
inline constexpr std::size_t inquiryReplyHeadSize = 8;

bool decodeScannerInfoEvent(std::int32_t size, const PayloadWords& words, bool& present);
bool decodeScannerInfoInquiry(std::int32_t size, const PayloadWords& words, bool& present);
bool decodeSensorInfoEvent(std::int32_t size, const PayloadWords& words, bool& present);
bool decodeSensorInfoInquiry(std::int32_t size, const PayloadWords& words, bool& present);

bool decodeManualShadingCorrectionValues(std::int32_t size, const PayloadWords& words,
                                         xtmi::ManualShadingCorrectionTable& values);

/// Whether every row holds exactly the 13 values that the engine takes.
bool hasEngineRowLength(const xtmi::ManualShadingCorrectionTable& values);

/// The values go out as they are, in range or not. Throws `std::out_of_range` for a row that is too short.
void encodeManualShadingCorrectionValues(const xtmi::ManualShadingCorrectionTable& values,
                                         std::uint32_t& size, PayloadWords& words);

}  // namespace vek::dvcprx::xtms_halvo
