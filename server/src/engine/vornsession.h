#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/vorn.h"
#include "engine/vornrequest.h"

namespace vek::dvcprx::xtms_halvo {

/// A server's session on the command channel. While it is not open, it ignores all but `open`.
class VornSession {
public:
    /// An earlier session is released without being closed.
    void open(std::shared_ptr<vorni::ISessionClient> client, const std::string& name);
    void subscribe(std::uint16_t dataItem, VornCallback onEvent);
    /// The channel calls exactly one of the two, on its own thread.
    void send(const VornRequest& request, VornCallback onReply, VornCallback onFailure);
    /// Ends the subscriptions too.
    void close();

private:
    std::shared_ptr<vorni::ISession> session_;
};

}  // namespace vek::dvcprx::xtms_halvo
