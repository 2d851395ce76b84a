#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace vek::host {

/// The host's output, a line at a time from any thread.
///
/// It also keeps watch: when nothing has been printed for `patience`, some call is blocked for good, so it
/// names the step that was under way and ends the process with status 1.
class Console {
public:
    explicit Console(std::chrono::milliseconds patience);
    ~Console();

    void heading(const std::string& text);
    /// Tells what the host asks for now.
    void step(const std::string& text);
    /// Tells what came back.
    void answer(const std::string& text);

    std::string currentStep() const;

private:
    void print(const std::string& line, const std::string* newStep);
    void keepWatch(std::chrono::milliseconds patience);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string step_ = "start";
    std::uint64_t lines_ = 0;
    bool closing_ = false;
    std::thread watch_;
};

}  // namespace vek::host
