#pragma once

#include <optional>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

namespace vek::dvcprx::xtms_halvo {

/// A success or failure that one thread reports and another waits for, whichever comes first. Both must own
/// it, because the waiter may be gone before `report` has returned.
class AwaitedOutcome {
public:
    void report(bool succeeded) {
        const boost::lock_guard lock(mutex_);
        succeeded_ = succeeded;
        reported_.notify_all();
    }

    /// There is no time-out.
    bool wait() {
        boost::unique_lock lock(mutex_);
        reported_.wait(lock, [this] { return succeeded_.has_value(); });
        return *succeeded_;
    }

private:
    boost::mutex mutex_;
    boost::condition_variable reported_;
    std::optional<bool> succeeded_;
};

}  // namespace vek::dvcprx::xtms_halvo
