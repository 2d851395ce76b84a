#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "simulator/responder.h"

namespace vek::simulator {

/// The listeners of one kind of event. Safe from any thread.
template <class Listener>
class Audience {
public:
    explicit Audience(Responder& responder) : responder_(responder) {}

    void add(std::shared_ptr<Listener> listener) {
        const std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }

    void remove(const std::shared_ptr<Listener>& listener) {
        const std::lock_guard lock(mutex_);
        std::erase(listeners_, listener);
    }

    std::vector<std::shared_ptr<Listener>> members() const {
        const std::lock_guard lock(mutex_);
        return listeners_;
    }

    /// Calls `event` on the engine's thread, of all who listen by then.
    template <class Event, class... Arguments>
    void tell(Event event, Arguments... arguments) {
        responder_.post([this, event, arguments...] {
            for (const auto& listener : members()) {
                std::invoke(event, *listener, arguments...);
            }
        });
    }

private:
    Responder& responder_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace vek::simulator
