/*
 * Counts the actors that run and those held up in a blocking call. Once the two are equal, only
 * the active objects or a held answer can move things on, so `run` waits for the former, releases
 * the latter, and at last returns or declares a standstill. Each change goes through `wake`, which
 * raises `changes_`, so that `run` notices whatever happened while it had let go of the lock.
 */
#include "tests/scenario/stage.h"

#include <thread>

#include "vek/platform/workers.h"

namespace vek::test {

void Stage::run(const std::vector<Action>& actors, const std::function<bool()>& releaseHeld) {
    // Counted before any thread starts; otherwise the loop could find 0 == 0 and return at once.
    count(running_, static_cast<int>(actors.size()));
    std::vector<std::jthread> threads;
    threads.reserve(actors.size());
    for (const Action& actor : actors) {
        threads.emplace_back([this, &actor] {
            actor();
            count(running_, -1);
        });
    }

    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return running_ == blocked_; });
        const std::uint64_t seen = changes_;
        lock.unlock();
        platform::waitUntilIdle();
        lock.lock();
        if (changes_ != seen) {
            continue;
        }

        // Released without the lock, since an answer may lead to `update`, which takes it.
        lock.unlock();
        const bool released = releaseHeld();
        lock.lock();
        if (released || changes_ != seen) {
            continue;
        }

        if (blocked_ > 0) {
            changed_.wait(lock, [&] { return changes_ != seen; });
        } else if (waiters_.empty()) {
            return;
        } else {
            wake(/*standstill=*/true);
        }
    }
}

void Stage::update(const Action& action) {
    const std::lock_guard lock(mutex_);
    action();
    wake(/*standstill=*/false);
}

bool Stage::await(const std::function<bool()>& condition) {
    std::unique_lock lock(mutex_);
    Waiter waiter{condition};
    waiters_.push_back(&waiter);
    --running_;
    // Tries the new waiter too, so a condition that already holds restores `running_` at once.
    wake(/*standstill=*/false);
    changed_.wait(lock, [&] { return waiter.woken; });
    return condition();
}

void Stage::awaitStandstill() {
    await([] { return false; });
}

void Stage::callBlocking(const Action& call) {
    count(blocked_, 1);
    call();
    count(blocked_, -1);
}

/// A waiter counts as running from here on, not only once its thread has noticed.
void Stage::wake(bool standstill) {
    running_ += static_cast<int>(waiters_.remove_if([standstill](Waiter* waiter) {
        waiter->woken = standstill || waiter->condition();
        return waiter->woken;
    }));
    ++changes_;
    changed_.notify_all();
}

void Stage::count(int& actors, int difference) {
    update([&] { actors += difference; });
}

}  // namespace vek::test
