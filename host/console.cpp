/*
 * Prints whole lines under a lock while a second thread ends the process if no line comes in time.
 * Each print raises a counter and wakes that thread, which starts its wait afresh.
 */
#include "host/console.h"

#include <cstdlib>
#include <iostream>

namespace vek::host {

Console::Console(std::chrono::milliseconds patience) : watch_([this, patience] { keepWatch(patience); }) {}

Console::~Console() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the watcher cannot miss it between its test and its sleep.
        closing_ = true;
    }
    changed_.notify_one();
    watch_.join();
}

void Console::heading(const std::string& text) {
    print("== " + text, &text);
}

void Console::step(const std::string& text) {
    print("> " + text, &text);
}

void Console::answer(const std::string& text) {
    // Passes no step, so the watcher still names the request being answered.
    print("    " + text, nullptr);
}

std::string Console::currentStep() const {
    const std::lock_guard lock(mutex_);
    return step_;
}

void Console::print(const std::string& line, const std::string* newStep) {
    const std::lock_guard lock(mutex_);
    std::cout << line + '\n' << std::flush;
    if (newStep != nullptr) {
        step_ = *newStep;
    }
    ++lines_;
    changed_.notify_one();
}

void Console::keepWatch(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        const auto seen = lines_;
        // Comparing the counter keeps a spurious wake-up from passing for output.
        if (!changed_.wait_for(lock, patience, [&] { return closing_ || lines_ != seen; })) {
            std::cerr << "xtms-host: no answer to: " << step_ << std::endl;
            std::_Exit(EXIT_FAILURE);  // A module that is stuck cannot be unloaded.
        }
    }
}

}  // namespace vek::host
