#include "engine/vornsession.h"

#include <utility>

namespace vek::dvcprx::xtms_halvo {
namespace {

std::shared_ptr<vorni::IMessageResult> makeResult(ReplyCheck check, VornCallback onReply,
                                                  VornCallback onFailure) {
    if (check == ReplyCheck::status) {
        return std::make_shared<VornUserMessageResult>(std::move(onReply), std::move(onFailure));
    }
    return std::make_shared<VornCoreMessageResult>(std::move(onReply), std::move(onFailure));
}

}  // namespace

void VornSession::open(std::shared_ptr<vorni::ISessionClient> client, const std::string& name) {
    session_ = vorni::IVorn::Connect()->openSession(std::move(client), name);
}

void VornSession::subscribe(std::uint16_t dataItem, VornCallback onEvent) {
    if (session_) {
        session_->subscribe(std::make_shared<VornEvent>(std::move(onEvent)), dataItem);
    }
}

void VornSession::send(const VornRequest& request, VornCallback onReply, VornCallback onFailure) {
    if (session_) {
        session_->sendMessage(static_cast<std::uint32_t>(request.messageClass), request.code, request.size,
                              request.words,
                              makeResult(request.replyCheck, std::move(onReply), std::move(onFailure)));
    }
}

void VornSession::close() {
    if (const auto session = std::exchange(session_, nullptr)) {
        session->unsubscribeAll();
        session->close();
    }
}

}  // namespace vek::dvcprx::xtms_halvo
