#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/console.h"

namespace vek::host {

/// Where a job's client leaves the callbacks that it gets, on any thread, and where the job looks for them.
class Inbox {
public:
    explicit Inbox(Console& console) : console_(console) {}

    /// Prints a callback, given in plain words, and keeps it for `expect`.
    void put(const std::string& text);
    /// Prints a callback that reports a failure; the next `settle` or `expect` fails with it.
    void putFailure(const std::string& text);

    /// Waits until the module and the engine have done all they can. Throws `Failure` after a `putFailure`.
    void settle();
    /// Settles, and takes a callback whose text begins with `prefix`. If none has come, none will: that is a
    /// `Failure` that names the current step.
    void expect(const std::string& prefix);

private:
    Console& console_;
    std::mutex mutex_;
    std::vector<std::string> callbacks_;
    std::vector<std::string> failures_;
};

}  // namespace vek::host
