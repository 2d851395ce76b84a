#pragma once

#include "core/server.h"
#include "host/lifecycle.h"
#include "tests/support/controllertest.h"

namespace vek::test {

using host::Step;

/// Gives a test the module object. Whatever the test leaves of its lifecycle is completed afterwards.
class ModuleTest : public ControllerTest {
protected:
    void TearDown() override {
        for (const Step step : {Step::stop, Step::disconnect, Step::terminate}) {
            settle();
            if (const auto done = lifecycle.confirmed(); done.empty() || done.back() < step) {
                lifecycle.perform(step);
            }
        }
    }

    void registerAndConnect() {
        lifecycle.perform(Step::registration);
        lifecycle.perform(Step::connect);
    }

    const std::shared_ptr<Server> server = std::make_shared<Server>();
    host::Lifecycle lifecycle{*server};
};

}  // namespace vek::test
