#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/imfpserver.h"
#include "skeleton/activeserver.h"

namespace vek::dvcprx::xtms_halvo {

/// Base of a server that stands between one client and an engine-side server of its own, whose client it is.
/// The two servers keep each other alive from `attach` until the engine side has confirmed the
/// unregistration. Outside that time, `toClient` and `toEngine` drop their calls.
///
/// `Server` inherits the constructor.
template <class Server, class ClientInterface, class EngineInterface>
class FrontServer : public ActiveServer<Server> {
public:
    using Client = ClientInterface;
    using Engine = EngineInterface;
    using ActiveServer<Server>::ActiveServer;

protected:
    ~FrontServer() = default;

    // All of these are for posted work only.

    /// Keeps `client`, has a new factory make the engine-side server and registers with that. An earlier
    /// client and an earlier server are released without notice; that server's answers are dropped.
    template <class EngineClient>
    void attach(std::shared_ptr<Client> client, std::shared_ptr<Engine> (mfpi::IMfpServer::*newServer)(),
                void (Engine::*registerClient)(std::shared_ptr<EngineClient>)) {
        Peers& peers = peers_.get();
        peers.client = std::move(client);
        peers.engine.reset();
        this->beginNextTenure();
        peers.engine = std::invoke(newServer, mfpi::IMfpServer::Connect());
        if (peers.engine) {
            const Tenure::Scope scope(this->tenure());
            std::invoke(registerClient, peers.engine, this->shared_from_this());
        }
    }

    /// Unregisters from the engine-side server, whose confirmation leads to `detach`. If the factory has
    /// yielded none, there is no confirmation to wait for.
    void beginDetach(void (Engine::*unregisterClient)(), void (Client::*unregistered)()) {
        if (const auto server = engine()) {
            std::invoke(unregisterClient, server);
        } else {
            detach(unregistered);
        }
    }

    /// Releases the engine-side server, tells the client and releases that too.
    void detach(void (Client::*unregistered)()) {
        Peers& peers = peers_.get();
        peers.engine.reset();
        this->beginNextTenure();
        if (const auto leaving = std::exchange(peers.client, nullptr)) {
            std::invoke(unregistered, leaving);
        }
    }

    std::shared_ptr<Client> client() { return peers_.get().client; }
    std::shared_ptr<Engine> engine() { return peers_.get().engine; }

private:
    friend ActiveServer<Server>;

    struct Peers {
        std::shared_ptr<Client> client;
        std::shared_ptr<Engine> engine;
    };

    ao::Inner<Peers> peers_{this->activeObject()};
};

}  // namespace vek::dvcprx::xtms_halvo
