#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "host/lifecycle.h"
#include "simulator/engine.h"
#include "tests/scenario/faults.h"
#include "tests/scenario/stage.h"
#include "vek/mosk.h"

namespace vek::test {

/// What the stories of one seed share: one life of the module, and the engine that it talks to.
struct World {
    World(std::uint32_t chosenSeed, iface::mosk::IModule& module) : seed(chosenSeed), lifecycle(module) {
        engine.responder().setPolicy([this](const std::string& request) { return faults.treat(request); });
    }

    bool hasConfirmed(host::Step step) const {
        const auto steps = lifecycle.confirmed();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    const std::uint32_t seed;
    Stage stage;
    Faults faults{seed, stage};
    host::Lifecycle lifecycle;
    /// Set just before the module is told to stop.
    std::atomic<bool> stopping = false;
    std::atomic<int> livingClients = 0;
    simulator::Engine engine;
};

}  // namespace vek::test
