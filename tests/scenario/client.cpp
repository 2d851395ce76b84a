#include "tests/scenario/client.h"

#include <gtest/gtest.h>

namespace vek::test {

Client::Client(World& world, Served served) : world_(world), served_(served) {
    ++world_.livingClients;
}

Client::~Client() {
    --world_.livingClients;
}

void Client::send(const std::string& request, const Stage::Action& call) {
    world_.stage.update([&] { ++accounts_[request].open; });
    call();
}

Outcome Client::receive(const std::string& request) {
    Outcome outcome;
    if (world_.stage.await([&] { return !accounts_[request].outcomes.empty(); })) {
        world_.stage.update([&] {
            auto& outcomes = accounts_[request].outcomes;
            outcome = outcomes.front();
            outcomes.pop_front();
        });
    } else if (served_ == Served::untilUnregistered || !world_.stopping) {
        ADD_FAILURE() << "No outcome: " << request;
    }
    return outcome;
}

void Client::hear(const std::string& what, const Stage::Action& action) {
    world_.stage.update([&] {
        if (served_ == Served::untilStop ? world_.hasConfirmed(host::Step::stop) : unregistered_) {
            ADD_FAILURE() << "A call after the client's time: " << what;
        }
        action();
    });
}

void Client::end(const std::string& request, Outcome outcome) {
    hear(request, [&] {
        Account& account = accounts_[request];
        if (account.open == 0) {
            ADD_FAILURE() << "An outcome too many: " << request;
            return;
        }
        --account.open;
        account.outcomes.push_back(outcome);
        unregistered_ = unregistered_ || request == unregistered;
    });
}

}  // namespace vek::test
