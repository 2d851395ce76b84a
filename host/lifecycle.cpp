/*
 * Drives a module through its six steps and records which of them it confirms. Constructing a
 * Lifecycle installs a Confirmations object as the platform's module host, and the destructor
 * takes it out again. begin() looks up a step's operation in a table and calls it; perform() also
 * waits and compares the record with what it should have become.
 */
#include "host/lifecycle.h"

#include <array>
#include <mutex>

#include "host/failure.h"
#include "vek/platform/services.h"
#include "vek/platform/workers.h"

namespace vek::host {
namespace {

using iface::mosk::IModule;
using iface::mosk::IModuleHost;

struct StepRow {
    const char* name;
    void (IModule::*operation)();
};

// The rows are indexed by the step's number, so they must keep the order of the Step enumerators.
const StepRow& rowOf(Step step) {
    static constexpr std::array rows{
        StepRow{"register", &IModule::registerModule},     StepRow{"connect", &IModule::connectModule},
        StepRow{"prepare", &IModule::prepareModule},       StepRow{"stop", &IModule::stopModule},
        StepRow{"disconnect", &IModule::disconnectModule}, StepRow{"terminate", &IModule::terminateModule},
    };
    return rows.at(static_cast<std::size_t>(step));
}

}  // namespace

std::string nameOf(Step step) {
    return rowOf(step).name;
}

class Lifecycle::Confirmations final : public IModuleHost {
public:
    // May come from a worker while another thread reads the record, hence the lock here and in
    // steps().
    void stepConfirmed(const std::string& /*moduleName*/, Step step) override {
        const std::lock_guard lock(mutex_);
        steps_.push_back(step);
    }

    std::vector<Step> steps() const {
        const std::lock_guard lock(mutex_);
        return steps_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Step> steps_;
};

Lifecycle::Lifecycle(IModule& module) : module_(module), confirmations_(std::make_shared<Confirmations>()) {
    platform::install<IModuleHost>(confirmations_);
}

Lifecycle::~Lifecycle() {
    platform::install<IModuleHost>(nullptr);
}

void Lifecycle::begin(Step step) {
    (module_.*rowOf(step).operation)();
}

void Lifecycle::perform(Step step) {
    // Exactly one new confirmation is accepted: after register, a connect must leave register and
    // connect. A missing, repeated or different one fails.
    auto expected = confirmed();
    expected.push_back(step);
    begin(step);
    platform::waitUntilIdle();
    if (confirmed() != expected) {
        throw Failure("no answer to: " + nameOf(step));
    }
}

std::vector<Step> Lifecycle::confirmed() const {
    return confirmations_->steps();
}

}  // namespace vek::host
