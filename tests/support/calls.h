#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vek/platform/workers.h"

namespace vek::test {

/// The calls that a test's client has received on any thread, as lines like "procedureSuspended 1".
class Calls {
public:
    /// An argument is written with `<<`; an enumeration as its number, a bool as "true" or "false".
    template <class... Arguments>
    void add(const std::string& name, const Arguments&... arguments) {
        std::ostringstream line;
        line << std::boolalpha << name;
        ((line << ' ' << printable(arguments)), ...);
        std::unique_lock lock(mutex_);
        lines_.push_back(line.str());
        if (const auto work = std::exchange(duringNext_, nullptr)) {
            lock.unlock();
            work();
        }
    }

    /// Runs `work` within the next call. The calling server is busy meanwhile, so what it is asked lines up.
    void duringNext(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        duringNext_ = std::move(work);
    }

    /// Waits until every active object is idle, and returns the calls since the last time.
    std::vector<std::string> take() {
        platform::waitUntilIdle();
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    template <class T>
    static decltype(auto) printable(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<long long>(value);
        } else {
            return value;
        }
    }

    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::function<void()> duringNext_;
};

}  // namespace vek::test
