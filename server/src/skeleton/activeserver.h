#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "skeleton/namespaces.h"
#include "skeleton/tenure.h"
#include "skeleton/weakcallback.h"
#include "vek/ao.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

std::shared_ptr<ao::IActiveObject> createActiveObject(const std::string& name);

/// The name of a class without its namespaces.
std::string className(const std::type_info& type);

/// An operation of a server, as the traces and reports name it, written from where it was called.
class Event {
public:
    /// The function name of `operation` must outlive the event.
    Event(const std::type_info& server, trace::CallSite operation)
        : server_(&server), operation_(operation) {}

    void traceReceived() const { trace("Received"); }
    void traceProcessing() const { trace("Processing"); }
    void traceProcessed() const { trace("Processed"); }
    void reportIllegal() const;

    /// The operation with its class and namespaces: "vek::dvcprx::xtms_halvo::KselServer::turnOnKsel".
    std::string qualifiedName() const;

private:
    void trace(const char* phase) const;

    const std::type_info* server_;
    trace::CallSite operation_;
};

/// Base of a server that has an active object of its own and posts each of its operations there as an event.
///
/// `Server` derives from `ActiveServer<Server>`, inherits its constructor and keeps its state in
/// `ao::Inner<InnerData> inner_{activeObject()}`. To use `toClient` and `toEngine` it befriends this class
/// and gives it `client()` and `engine()`, which return the pointers held in that state.
///
/// An event is named after the member that posts it; the `operation` arguments are left to their defaults,
/// except by a helper that posts on behalf of its own caller.
template <class Server>
class ActiveServer : public std::enable_shared_from_this<Server> {
public:
    static std::shared_ptr<Server> create() {
        return std::make_shared<Server>(createActiveObject(Server::activeObjectName()));
    }

    /// The class's own name, unless the class hides this function with another.
    static std::string activeObjectName() { return className(typeid(Server)); }

    explicit ActiveServer(std::shared_ptr<ao::IActiveObject> activeObject)
        : activeObject_(std::move(activeObject)) {}

protected:
    ~ActiveServer() = default;

    const std::shared_ptr<ao::IActiveObject>& activeObject() const { return activeObject_; }

    /// Posts `work`, which keeps the server alive until it has run. Not for constructors and destructors.
    template <class Work>
    void schedule(Work work, trace::CallSite operation = trace::CallSite()) {
        const Event event(typeid(Server), operation);
        event.traceReceived();
        activeObject_->post([self = this->shared_from_this(), event, work = std::move(work)]() mutable {
            const Tenure::Scope scope(self->tenures_.get().adopted);
            event.traceProcessing();
            work();
            event.traceProcessed();
        });
    }

    /// As `schedule`, for an answer or an event that is meant for a client: the work belongs to the caller's
    /// tenure, and is left out if that has ended by then.
    template <class Work>
    void scheduleWithinTenure(Work work, trace::CallSite operation = trace::CallSite()) {
        schedule(withinTenure(Tenure::ofCaller(), std::move(work)), operation);
    }

    /// Relays a call to the client: posts it as an answer, which is also dropped if there is no client by
    /// then. `call` is an operation of the client or, for one with several arguments, a function that takes
    /// the client.
    template <class Call>
    void toClient(Call call, trace::CallSite operation = trace::CallSite()) {
        scheduleWithinTenure(callOfPeer(&Server::client, std::move(call)), operation);
    }

    template <class Call, class Argument>
    void toClient(Call call, Argument argument, trace::CallSite operation = trace::CallSite()) {
        scheduleWithinTenure(callOfPeer(&Server::client, std::move(call), std::move(argument)), operation);
    }

    /// Relays a call to the engine-side server: posts it, and it is dropped if there is none by then.
    template <class Call>
    void toEngine(Call call, trace::CallSite operation = trace::CallSite()) {
        schedule(callOfPeer(&Server::engine, std::move(call)), operation);
    }

    template <class Call, class Argument>
    void toEngine(Call call, Argument argument, trace::CallSite operation = trace::CallSite()) {
        schedule(callOfPeer(&Server::engine, std::move(call), std::move(argument)), operation);
    }

    /// A callback for a peer that may outlive this server; see `weakCallback`.
    template <class Member, class... Bound>
    auto bindWeakly(Member member, Bound... bound) {
        return weakCallback(this->weak_from_this(), member, std::move(bound)...);
    }

    /// As `bindWeakly`, for the answer to a client's request on a server that may get another client. The
    /// member is called within the present tenure, and must post its work with `scheduleWithinTenure`. For
    /// posted work only.
    template <class Member>
    auto bindWithinTenure(Member member) {
        return [tenure = tenures_.get().own, call = bindWeakly(member)](const auto&... answer) {
            const Tenure::Scope scope(tenure);
            call(answer...);
        };
    }

    // These three are for posted work only too. The tenures are `Inner` data, which refuse another thread.

    /// Ends the present tenure, so that what was asked for in it is dropped; for whenever a client comes or
    /// goes.
    void beginNextTenure() { tenures_.get().own.beginNext(); }
    /// That of this server's present client.
    const Tenure& tenure() { return tenures_.get().own; }
    /// For a server whose client is itself a server: the posted work of this server runs within
    /// `clientsTenure` from now on, so that what it tells is dropped there once that tenure has ended.
    void adoptTenure(Tenure clientsTenure) { tenures_.get().adopted = std::move(clientsTenure); }

    /// The whole body of an operation that this server must never receive.
    static void illegalEvent(trace::CallSite operation = trace::CallSite()) {
        Event(typeid(Server), operation).reportIllegal();
    }

private:
    /// The work of `toClient` and `toEngine`: a call of the peer that is there when it runs, if there is one.
    template <class PeerGetter, class Call, class... Arguments>
    auto callOfPeer(PeerGetter peerOf, Call call, Arguments... arguments) {
        return [this, peerOf, call = std::move(call), ... arguments = std::move(arguments)] {
            if (const auto peer = std::invoke(peerOf, static_cast<Server&>(*this))) {
                std::invoke(call, *peer, arguments...);
            }
        };
    }

    struct Tenures {
        /// That of the present client.
        Tenure own;
        /// The one within which the posted work runs: that of a client that is itself a server, once
        /// `adoptTenure` has given it; until then one that never ends.
        Tenure adopted;
    };

    const std::shared_ptr<ao::IActiveObject> activeObject_;
    ao::Inner<Tenures> tenures_{activeObject_};
};

}  // namespace vek::dvcprx::xtms_halvo
