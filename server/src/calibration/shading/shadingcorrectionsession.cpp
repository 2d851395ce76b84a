/*
 * Gathers one list of values per colour and finally sends the four lists to the accessor, one
 * message at a time, waiting for each reply. `setShadingCorrectionData` fills a map, which
 * `storeAndFinish` checks and copies under the mutex and then sends without holding it. The
 * engine's side of the procedure is driven through the connector's calibration calls. Storing and
 * cancelling both set `closed_`, after which new values are reported as fatal.
 */
#include "calibration/shading/shadingcorrectionsession.h"

#include <algorithm>
#include <array>
#include <utility>

#include "skeleton/awaitedoutcome.h"
#include "vek/connector/calibration.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using Channel = xtmi::IShadingCorrectionSession::Channel;

// The fatal message in `setShadingCorrectionData` spells out both chart lengths, so change it
// together with these constants.
constexpr std::size_t shortChartPatches = 19;
constexpr std::size_t longChartPatches = 22;

// The channel data message and its reply.
constexpr std::int32_t channelDataMessage = 24;
constexpr std::int32_t modeField = 0;
constexpr std::int32_t channelField = 1;
constexpr std::int32_t valuesField = 2;
// In bytes, for the mode, the channel and one packed value alike.
constexpr std::int32_t valueSize = 2;
constexpr std::int32_t resultField = 0;
constexpr std::int32_t accepted = 1;

// `sessionChannel` is the key of the client's values in the map, while `mode` and `messageChannel`
// are what the message carries.
struct SendStep {
    const char* colour;
    Channel sessionChannel;
    std::uint16_t mode;
    std::uint16_t messageChannel;
};

// The channels go out in this order. The table also decides which channels must be present before
// anything is sent.
constexpr std::array sendSteps{
    SendStep{"Cyan", Channel::cyan, 1, 1},
    SendStep{"Magenta", Channel::magenta, 3, 2},
    SendStep{"Yellow", Channel::yellow, 3, 3},
    SendStep{"Black", Channel::black, 4, 4},
};

// Keeps the low 16 bits and swaps their bytes, so 0x0102 becomes 0x0201. The shifts work on an
// unsigned number, so a negative value is well defined too: -2 gives 0xFEFF.
std::uint32_t toBigEndian16(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return ((bits & 0xFFU) << 8U) | ((bits >> 8U) & 0xFFU);
}

/// Two values to a word, the first in its low half.
std::vector<std::uint32_t> packed(const std::vector<std::int32_t>& values) {
    // Rounded up for an odd count: 19 values take 10 words, and the upper half of the last one
    // stays zero.
    std::vector<std::uint32_t> words((values.size() + 1) / 2);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The values 0x0102 and 0x0304 give 0x0201 and 0x0403 << 16, together 0x04030201. In
        // little-endian memory that is 01 02 03 04, each value with its high byte first.
        words[index / 2] |= toBigEndian16(values[index]) << (index % 2 * 16);
    }
    return words;
}

}  // namespace

class ShadingCorrectionSession::SessionClientHelper final : public accessori::ISessionClient {
public:
    void connected() override {}
    void prepareForDisconnect(std::shared_ptr<accessori::IConfirmation> handle) override {
        handle->confirm();
    }
    void reserved3(std::shared_ptr<accessori::IConfirmation> handle) override { handle->confirm(); }
};

// Turns the accessor's callbacks into a result that `sendChannel` can wait for. A failed message
// and a reply other than `accepted` both count as false.
class ShadingCorrectionSession::MessageResultHelper final : public accessori::IMessageResult {
public:
    void replyReceived(std::shared_ptr<accessori::IMessage> reply) override {
        const std::int32_t result = reply->getIntegerField(resultField);
        if (result != accepted) {
            VEK_TRACE_AT(1, "Unexpected result: 0x%x", static_cast<unsigned>(result));
        }
        outcome_.report(result == accepted);
    }

    void messageFailed() override { outcome_.report(false); }

    bool waitForReply() { return outcome_.wait(); }

private:
    AwaitedOutcome outcome_;
};

ShadingCorrectionSession::ShadingCorrectionSession() {
    VEK_TRACE("");
}

ShadingCorrectionSession::~ShadingCorrectionSession() {
    VEK_TRACE("");
}

void ShadingCorrectionSession::setShadingCorrectionData(std::int32_t channel,
                                                        const std::vector<std::int32_t>& values) {
    const auto count = static_cast<int>(values.size());
    VEK_TRACE("Channel %d, number of patches %d", channel, count);
    if (values.size() != shortChartPatches && values.size() != longChartPatches) {
        VEK_FATAL("Wrong number of patches in channel %d (got %d, expected 19 or 22).", channel, count);
    }
    if (channel == Channel::allChannels) {
        VEK_FATAL("Setting all channels at once is not supported.");
    }

    const boost::lock_guard lock(mutex_);
    if (closed_) {
        VEK_FATAL("Session is already closed.");
    }
    if (channelData_.contains(channel)) {
        VEK_FATAL("Channel %d already set.", channel);
    }
    // `holdsAllChannelsInFull` compares each channel with this latest count, which exposes mixed
    // charts: 19 cyan values followed by 22 magenta ones make the set incomplete.
    patchCount_ = values.size();
    channelData_[channel] = values;
}

void ShadingCorrectionSession::startProcedure() {
    IXtmsHalvoConnector::getConnector()->calibration().startShadingCorrectionProcedure();
}

void ShadingCorrectionSession::resetSession() {
    const boost::lock_guard lock(mutex_);
    // The member is emptied before the new session is opened, so it does not keep a closed session
    // if opening throws. It may already be null after `storeAndFinish`.
    if (const auto session = std::exchange(accessorSession_, nullptr)) {
        session->close();
    }
    accessorSession_ = openAccessorSession();
}

void ShadingCorrectionSession::proceedProcedure() {
    IXtmsHalvoConnector::getConnector()->calibration().proceedShadingCorrectionProcedure();
}

void ShadingCorrectionSession::cancelProcedure() {
    IXtmsHalvoConnector::getConnector()->calibration().finishShadingCorrectionProcedure();
    const boost::lock_guard lock(mutex_);
    closed_ = true;
}

void ShadingCorrectionSession::storeAndFinish() {
    VEK_TRACE("");
    // The lock covers just the check and the taking of data and session. Sending waits for
    // replies, and other calls should not be blocked meanwhile.
    boost::unique_lock lock(mutex_);
    const bool complete = holdsAllChannelsInFull();
    const ChannelData data = channelData_;
    const auto session = std::exchange(accessorSession_, nullptr);
    closed_ = true;
    lock.unlock();

    // The order of the conditions matters: `sendChannels` looks up channels with `at`, which
    // throws for a missing one, so an incomplete set must not reach it.
    const bool sent = complete && session && sendChannels(*session, data);
    if (session) {
        session->close();
    }
    if (!sent) {
        VEK_FATAL("Failed to send calibration data, and no other way of informing the client");
    }

    // Also after a failed send: the engine's notification of the outcome is all that the client hears.
    const auto connector = IXtmsHalvoConnector::getConnector();
    connector->calibration().storeShadingCorrectionData();
    connector->calibration().finishShadingCorrectionProcedure();
}

bool ShadingCorrectionSession::holdsAllChannelsInFull() const {
    bool complete = true;
    for (const SendStep& step : sendSteps) {
        const auto values = channelData_.find(step.sessionChannel);
        if (values == channelData_.end()) {
            VEK_FATAL("%s channel not set.", step.colour);
        }
        // The iterator is tested again because the end iterator must not be dereferenced after the
        // report above. The loop does not stop early, so one call can report several missing
        // channels.
        complete = complete && values != channelData_.end() && values->second.size() == patchCount_;
    }
    return complete;
}

std::shared_ptr<accessori::ISession> ShadingCorrectionSession::openAccessorSession() {
    return accessori::IAccessor::Connect()->openSession(std::make_shared<SessionClientHelper>(),
                                                        "XTMS ShadingCorrectionSession");
}

bool ShadingCorrectionSession::sendChannels(accessori::ISession& session, const ChannelData& data) {
    // Stops at the first channel that fails, so the colours after it are not sent.
    return std::all_of(sendSteps.begin(), sendSteps.end(), [&](const SendStep& step) {
        return sendChannel(session, step.mode, step.messageChannel, data.at(step.sessionChannel));
    });
}

bool ShadingCorrectionSession::sendChannel(accessori::ISession& session, std::uint16_t mode,
                                           std::uint16_t channel, const std::vector<std::int32_t>& values) {
    const auto facility = session.getMessageFacility(0);
    const auto message = facility->createMessage(channelDataMessage);
    message->setField(modeField, valueSize, mode);
    message->setField(channelField, valueSize, channel);
    // The length is in bytes and leaves out the padding: 19 values give 38, although their 10
    // words occupy 40.
    message->setField(valuesField, valueSize * static_cast<std::int32_t>(values.size()), packed(values));

    VEK_TRACE("Sending channel %d, mode %d.", channel, mode);
    const auto result = std::make_shared<MessageResultHelper>();
    facility->sendMessage(message, result);
    return result->waitForReply();
}

}  // namespace vek::dvcprx::xtms_halvo
