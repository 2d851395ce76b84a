/*
 * Collects callbacks as text from other threads and lets the job wait for them by their
 * beginnings. Failures are kept apart, so they surface at the next wait, whatever it was for.
 */
#include "host/inbox.h"

#include <algorithm>
#include <utility>

#include "host/failure.h"
#include "vek/platform/workers.h"

namespace vek::host {

void Inbox::put(const std::string& text) {
    console_.answer(text);
    const std::lock_guard lock(mutex_);
    callbacks_.push_back(text);
}

void Inbox::putFailure(const std::string& text) {
    console_.answer(text);
    const std::lock_guard lock(mutex_);
    failures_.push_back(text);
}

void Inbox::settle() {
    // Waits without the lock, because callbacks that arrive meanwhile need it in put.
    platform::waitUntilIdle();
    const std::lock_guard lock(mutex_);
    // Empties the whole list but reports only the first failure.
    if (const auto failures = std::exchange(failures_, {}); !failures.empty()) {
        throw Failure(console_.currentStep() + ": " + failures.front());
    }
}

void Inbox::expect(const std::string& prefix) {
    settle();
    const std::lock_guard lock(mutex_);
    const auto found = std::find_if(callbacks_.begin(), callbacks_.end(),
                                    [&](const std::string& text) { return text.starts_with(prefix); });
    if (found == callbacks_.end()) {
        throw Failure("no answer to: " + console_.currentStep());
    }
    // Each callback answers one expect; two equal ones can satisfy two.
    callbacks_.erase(found);
}

}  // namespace vek::host
