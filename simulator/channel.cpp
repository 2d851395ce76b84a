#include "simulator/channel.h"

#include <utility>

namespace vek::simulator {

void Channel::Session::record(const std::string& what) const {
    channel_.responder_.record(channel_.name_ + ' ' + what + ' ' + name_);
}

void Channel::Session::end() {
    record("close");
    open_ = false;
    releaseClients();
}

Channel::~Channel() {
    for (const auto& session : sessions()) {
        session->releaseClients();
    }
}

std::vector<std::string> Channel::openSessions() const {
    std::vector<std::string> names;
    for (const auto& session : sessions()) {
        names.push_back(session->name());
    }
    return names;
}

void Channel::open(const std::shared_ptr<Session>& session) {
    session->record("open");
    const std::weak_ptr<Session> opened = session;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(sessions_, [](const auto& earlier) { return earlier.expired(); });
        sessions_.push_back(opened);
    }
    responder_.post([this, opened] {
        if (const auto alive = opened.lock()) {
            reportConnectionTo(*alive);
        }
    });
}

std::vector<std::shared_ptr<Channel::Session>> Channel::sessions() const {
    std::unique_lock lock(mutex_);
    const auto known = sessions_;
    lock.unlock();

    std::vector<std::shared_ptr<Session>> open;
    for (const auto& candidate : known) {
        if (auto session = candidate.lock(); session && session->isOpen()) {
            open.push_back(std::move(session));
        }
    }
    return open;
}

void Channel::setConnection(bool connected) {
    responder_.post([this, connected] {
        if (std::exchange(connected_, connected) != connected) {
            ++connectionNumber_;
        }
        for (const auto& session : sessions()) {
            reportConnectionTo(*session);
        }
    });
}

void Channel::reportConnectionTo(Session& session) const {
    if (std::exchange(session.reportedConnected_, connected_) != connected_) {
        session.reportConnection(connected_);
    }
}

}  // namespace vek::simulator
