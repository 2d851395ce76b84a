#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

namespace vek::test {

/// Runs actors, each on a thread of its own, and lets them wait for events without a clock.
///
/// When every actor waits and every active object is idle, the engine's held answers are released. If there
/// are none, that is a standstill: what has not happened by now never will, and all who wait are told so.
class Stage {
public:
    using Action = std::function<void()>;

    /// Returns when all actors have ended and nothing is under way. `releaseHeld` tells whether it had any.
    void run(const std::vector<Action>& actors, const std::function<bool()>& releaseHeld);

    /// Runs `action` under the lock that guards all that actors wait for. For any thread; `action` must call
    /// neither the module nor the engine's responder.
    void update(const Action& action);

    // The rest is for actors.

    /// Waits until `condition`, which is tried under the lock, holds; false if it fails at a standstill.
    bool await(const std::function<bool()>& condition);

    void awaitStandstill();

    /// Makes a call that blocks until the engine has answered. Whoever holds an answer must call `update`.
    void callBlocking(const Action& call);

private:
    struct Waiter {
        const std::function<bool()>& condition;
        bool woken = false;
    };

    void wake(bool standstill);
    void count(int& actors, int difference);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t changes_ = 0;
    std::list<Waiter*> waiters_;
    int running_ = 0;
    /// Those of the running actors that are within `callBlocking`.
    int blocked_ = 0;
};

}  // namespace vek::test
