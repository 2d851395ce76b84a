#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/vornsession.h"
#include "skeleton/activeserver.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

/// Base of a server that has one client and, while that is registered, a session on the command channel under
/// the name of its class. Without a client, requests and results are dropped.
///
/// `Server` inherits the constructor. An operation, a request and a result then read:
///
///     void KselServer::registerKselClient(std::shared_ptr<IKselClient> client) {
///         registerClient(std::move(client), &IKselClient::kselClientRegistered);
///     }
///     void KselServer::turnOnKsel() {
///         request([] { return coreWrite(kselOnOffPath(), on); }, &Self::kselTurnedOn,
///                 &Self::failedToTurnOnKsel);
///     }
///     void KselServer::kselTurnedOn() { toClient(&IKselClient::kselTurnedOn); }
template <class Server, class ClientInterface>
class VornServer : public ActiveServer<Server> {
public:
    using Client = ClientInterface;
    using ActiveServer<Server>::ActiveServer;
    virtual ~VornServer() = default;

protected:
    using Notice = void (Client::*)();

    /// Posts: keeps `client` in place of any earlier one, opens the session and tells the client. All
    /// that the client is told belongs to the caller's tenure.
    void registerClient(std::shared_ptr<Client> client, Notice registered,
                        trace::CallSite operation = trace::CallSite()) {
        this->schedule(
            [this, client = std::move(client), registered, callersTenure = Tenure::ofCaller()] {
                inner_.get().client = client;
                this->adoptTenure(callersTenure);
                this->beginNextTenure();
                openSessions();
                if (client) {
                    ((*client).*registered)();
                }
            },
            operation);
    }

    /// Posts: closes the session, tells the client and lets go of it.
    void unregisterClient(Notice unregistered, trace::CallSite operation = trace::CallSite()) {
        this->schedule(
            [this, unregistered] {
                closeSessions();
                this->beginNextTenure();
                if (const auto client = std::exchange(inner_.get().client, nullptr)) {
                    ((*client).*unregistered)();
                }
            },
            operation);
    }

    /// Posts: makes the message with `build` and sends it, as `send` does. The message is made in the posted
    /// work, so that what its builder reports is written on this server's thread, within the operation's
    /// event. A builder that can be left with nothing to send returns a `std::optional`; an empty one is a
    /// failure, and `onFailure` is called in the posted work.
    template <class Build, class ReplyMember, class FailureMember>
    void request(Build build, ReplyMember onReply, FailureMember onFailure,
                 trace::CallSite operation = trace::CallSite()) {
        this->schedule(
            [this, build = std::move(build), onReply, onFailure] {
                if (const std::optional<VornRequest> message = build()) {
                    send(*message, onReply, onFailure);
                } else {
                    std::invoke(onFailure, static_cast<Server&>(*this));
                }
            },
            operation);
    }

    /// Posts, as `request` does, an inquiry that the log follows: "Sending vorn inquiry for `subject`." is
    /// traced before the send and "Sent vorn inquiry for `subject`." after it, both as from the operation.
    template <class Build, class ReplyMember, class FailureMember>
    void inquire(std::string subject, Build build, ReplyMember onReply, FailureMember onFailure,
                 trace::CallSite operation = trace::CallSite()) {
        this->schedule(
            [this, subject = std::move(subject), build = std::move(build), onReply, onFailure, operation] {
                const VornRequest inquiry = build();
                const auto traceInquiry = [&](const char* phase) {
                    VEK_TRACE_FROM(operation.file, operation.line,
                                   Event(typeid(Server), operation).qualifiedName(), 2,
                                   "%s vorn inquiry for %s.", phase, subject.c_str());
                };
                traceInquiry("Sending");
                send(inquiry, onReply, onFailure);
                traceInquiry("Sent");
            },
            operation);
    }

    // The rest is for posted work only. The members given to it are called on the channel's thread, with the
    // message if they take one, and only while the server exists.

    template <class ReplyMember, class FailureMember>
    void send(const VornRequest& request, ReplyMember onReply, FailureMember onFailure) {
        inner_.get().session.send(request, this->bindWeakly(onReply), this->bindWeakly(onFailure));
    }

    /// As `send`, for a server that may get another client: the outcome is bound within the present tenure,
    /// so that it cannot reach the next client.
    template <class ReplyMember, class FailureMember>
    void sendWithinTenure(const VornRequest& request, ReplyMember onReply, FailureMember onFailure) {
        inner_.get().session.send(request, this->bindWithinTenure(onReply),
                                  this->bindWithinTenure(onFailure));
    }

    template <class EventMember>
    void subscribe(std::uint16_t dataItem, EventMember onEvent) {
        inner_.get().session.subscribe(dataItem, this->bindWeakly(onEvent));
    }

    std::shared_ptr<Client> client() { return inner_.get().client; }

    /// Overridden by a server that needs more than a session whose connection nobody follows.
    virtual void openSessions() { openVornSession(std::make_shared<VornSessionClient>()); }
    virtual void closeSessions() { inner_.get().session.close(); }

    void openVornSession(std::shared_ptr<vorni::ISessionClient> sessionClient) {
        inner_.get().session.open(std::move(sessionClient), className(typeid(Server)));
    }

private:
    friend ActiveServer<Server>;

    struct InnerData {
        std::shared_ptr<Client> client;
        VornSession session;
    };

    ao::Inner<InnerData> inner_{this->activeObject()};
};

}  // namespace vek::dvcprx::xtms_halvo
