#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vek/mosk.h"

namespace vek::host {

using iface::mosk::Step;

std::string nameOf(Step step);

/// Leads a module through its lifecycle. A process has one at a time.
class Lifecycle {
public:
    explicit Lifecycle(iface::mosk::IModule& module);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;
    ~Lifecycle();

    /// Asks for a step, and does not wait.
    void begin(Step step);
    /// Asks for a step and waits until all is quiet. Throws `Failure` unless the step is then confirmed.
    void perform(Step step);

    /// Every confirmation so far, in order.
    std::vector<Step> confirmed() const;

private:
    class Confirmations;

    iface::mosk::IModule& module_;
    const std::shared_ptr<Confirmations> confirmations_;
};

}  // namespace vek::host
