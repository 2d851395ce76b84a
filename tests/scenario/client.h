#pragma once

#include <deque>
#include <map>
#include <string>

#include "tests/scenario/world.h"

namespace vek::test {

struct Outcome {
    /// Also false if there was no outcome.
    bool succeeded = false;
    /// What came with it, in words.
    std::string value;
};

/// Base of the objects that the module calls back. It keeps the books: the test fails on an outcome that no
/// open request accounts for, on a promised one that never comes, and on a call after the client is gone.
///
/// A request goes by the name of the callback that reports its success.
class Client {
public:
    /// The names of the two requests that most servers have.
    static constexpr const char* registered = "registered";
    static constexpr const char* unregistered = "unregistered";

    enum class Served {
        untilUnregistered,
        /// Nothing is promised once the module is told to stop, and nothing may come once it has stopped.
        untilStop,
    };

    explicit Client(World& world, Served served = Served::untilUnregistered);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    virtual ~Client();

    /// Makes a request with `call`, and does not wait.
    void send(const std::string& request, const Stage::Action& call);

    /// Waits for the next outcome of a request that was sent.
    Outcome receive(const std::string& request);

    Outcome ask(const std::string& request, const Stage::Action& call) {
        send(request, call);
        return receive(request);
    }

protected:
    World& world() const { return world_; }

    // For the callbacks.
    void succeed(const std::string& request, std::string value = {}) {
        end(request, {true, std::move(value)});
    }
    void fail(const std::string& request) { end(request, {}); }
    /// For one that is no outcome. `action` runs under the stage's lock.
    void hear(
        const std::string& what, const Stage::Action& action = [] {});

private:
    struct Account {
        int open = 0;
        std::deque<Outcome> outcomes;
    };

    void end(const std::string& request, Outcome outcome);

    World& world_;
    const Served served_;

    // Under the stage's lock.
    std::map<std::string, Account> accounts_;
    bool unregistered_ = false;
};

/// Overrides the two callbacks, both without arguments, in which a request can end.
#define OUTCOMES(success, failure) \
    void success() override {      \
        succeed(#success);         \
    }                              \
    void failure() override {      \
        fail(#success);            \
    }

/// Likewise for a request whose success brings a flag, which becomes "yes" or "no".
#define FLAG_OUTCOMES(success, failure)         \
    void success(bool flag) override {          \
        succeed(#success, flag ? "yes" : "no"); \
    }                                           \
    void failure() override {                   \
        fail(#success);                         \
    }

}  // namespace vek::test
