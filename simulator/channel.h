#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/responder.h"

namespace vek::simulator {

/// What the engine's two channels have in common: sessions, and a connection that can be lost. Safe from any
/// thread.
///
/// A session leaves the lines "CHANNEL open NAME" and "CHANNEL close NAME".
class Channel {
public:
    /// Tells the sessions that the connection is lost. Until `reconnect`, messages fail and events are lost.
    void drop() { setConnection(false); }
    void reconnect() { setConnection(true); }

    /// The names of the sessions that are neither closed nor released.
    std::vector<std::string> openSessions() const;

protected:
    /// It belongs to whoever has opened it.
    class Session {
    public:
        Session(Channel& channel, std::string name) : channel_(channel), name_(std::move(name)) {}
        virtual ~Session() = default;

        const std::string& name() const { return name_; }
        bool isOpen() const { return open_; }

    protected:
        /// Records the line "CHANNEL `what` NAME".
        void record(const std::string& what) const;
        void end();

    private:
        friend Channel;

        /// Called on the engine's thread, for each change.
        virtual void reportConnection(bool connected) = 0;
        virtual void releaseClients() = 0;

        Channel& channel_;
        const std::string name_;
        std::atomic<bool> open_ = true;
        bool reportedConnected_ = false;
    };

    Channel(Responder& responder, std::string name) : responder_(responder), name_(std::move(name)) {}
    /// Lets go of the clients of the sessions that are still open.
    ~Channel();

    Responder& responder() const { return responder_; }
    /// For the engine's thread.
    bool isConnected() const { return connected_; }
    /// Changes with each loss and each return of the connection. Safe from any thread; a change counts
    /// from when the engine's thread has made it.
    unsigned connectionNumber() const { return connectionNumber_; }

    void open(const std::shared_ptr<Session>& session);
    std::vector<std::shared_ptr<Session>> sessions() const;

private:
    void setConnection(bool connected);
    void reportConnectionTo(Session& session) const;

    Responder& responder_;
    const std::string name_;
    bool connected_ = true;
    std::atomic<unsigned> connectionNumber_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<Session>> sessions_;
};

}  // namespace vek::simulator
