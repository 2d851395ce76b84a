/*
 * Holds what a client was told against what the simulated engine saw. Each helper takes a reading
 * of the engine, runs the request and reads again, while other stories act on the same engine.
 */
#include "tests/scenario/story.h"

#include <gtest/gtest.h>

#include "simulator/memory.h"
#include "vek/xtmi/xtmi.h"

namespace vek::test {

Story::Story(World& sharedWorld, const std::string& name)
    : world(sharedWorld),
      dice(world.seed, name),
      session(xtmi::IXtmi::Connect()->createServerSession(name)) {}

Story::~Story() {
    session->release();
}

Outcome Story::askServed(Client& client, const std::string& request, const std::string& line,
                         const Stage::Action& call) {
    const int before = world.faults.served(line);
    Outcome outcome = client.ask(request, call);
    if (outcome.succeeded) {
        EXPECT_GT(world.faults.served(line), before) << request << ", but the engine has not served " << line;
    }
    return outcome;
}

void Story::askJob(Client& client, const std::string& request, const std::string& job,
                   const Stage::Action& call) {
    const std::string line = "procedure " + job;
    const int before = world.faults.received(line);
    const bool succeeded = client.ask(request, call).succeeded;
    // With 2 such requests before, a success must leave 3 and a failure 2, so no other story may
    // start the same job meanwhile.
    EXPECT_EQ(world.faults.received(line) - before, succeeded ? 1 : 0) << request << " against " << line;
}

void Story::askWrite(Client& client, const std::string& request, const std::string& item,
                     const Stage::Action& call) {
    // Marks the item first, so that writing the value it already had still shows. The request
    // itself must never write -1.
    constexpr std::int32_t unwritten = -1;
    engine.memory().setNumber(item, unwritten);
    const bool succeeded = client.ask(request, call).succeeded;
    EXPECT_EQ(succeeded, engine.memory().number(item) != unwritten) << request << " against " << item;
}

}  // namespace vek::test
