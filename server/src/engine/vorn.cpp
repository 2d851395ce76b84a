#include "engine/vorn.h"

#include <utility>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::size_t statusReplySize = 12;
constexpr std::size_t statusAt = 10;

void callIfSet(const VornCallback& callback, std::shared_ptr<vorni::IMessage> message) {
    if (callback) {
        callback(std::move(message));
    }
}

}  // namespace

VornCoreMessageResult::VornCoreMessageResult(VornCallback onReply, VornCallback onFailure)
    : onReply_(std::move(onReply)), onFailure_(std::move(onFailure)) {}

void VornCoreMessageResult::replyReceived(std::shared_ptr<vorni::IMessage> reply) {
    callIfSet(onReply_, std::move(reply));
}

void VornCoreMessageResult::messageFailed() {
    VEK_TRACE("Communication with VORN failed");
    callIfSet(onFailure_, nullptr);
}

VornUserMessageResult::VornUserMessageResult(VornCallback onReply, VornCallback onFailure)
    : onReply_(std::move(onReply)), onFailure_(std::move(onFailure)) {}

void VornUserMessageResult::replyReceived(std::shared_ptr<vorni::IMessage> reply) {
    const auto [size, words] = payloadOf(*reply);
    if (!holdsExactly(size, words, statusReplySize)) {
        VEK_TRACE("Bad response size from VORN");
        callIfSet(onFailure_, std::move(reply));
    } else if (read16(words, statusAt) != 0) {
        VEK_TRACE("Got not-OK response from VORN");
        callIfSet(onFailure_, std::move(reply));
    } else {
        callIfSet(onReply_, std::move(reply));
    }
}

void VornUserMessageResult::messageFailed() {
    VEK_TRACE("Communication with VORN failed");
    callIfSet(onFailure_, nullptr);
}

VornEvent::VornEvent(VornCallback onEvent) : onEvent_(std::move(onEvent)) {}

void VornEvent::eventReceived(std::shared_ptr<vorni::IMessage> event) {
    callIfSet(onEvent_, std::move(event));
}

}  // namespace vek::dvcprx::xtms_halvo
