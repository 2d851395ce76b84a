#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "vek/ao.h"

namespace vek::simulator {

/// How the engine treats a request.
enum class Treatment {
    normal,
    /// It does not carry the request out, and says so.
    fail,
    /// Its answer arrives damaged. Where an answer has nothing to damage, this is `fail`.
    garble,
    /// It keeps the request until `Responder::releaseHeld`, and then treats it normally.
    hold,
};

/// The engine's thread, and the one place where it is told to misbehave. Safe from any thread.
///
/// Every request that the engine receives has a line of text that describes it, such as "shading store".
/// Tests read these lines, and pick the requests to mistreat by how their lines begin.
class Responder {
public:
    using Answer = std::function<void(Treatment)>;
    using Policy = std::function<Treatment(const std::string& request)>;

    /// Records a request, and calls `answer` exactly once on the engine's thread, never with
    /// `Treatment::hold`.
    void answer(std::string request, Answer answer);
    /// Records a request that has no answer.
    void record(std::string request);
    /// Runs `work` on the engine's thread, in order with the answers.
    void post(std::function<void()> work);

    /// The requests so far whose lines begin with `prefix`.
    std::vector<std::string> received(std::string_view prefix = {}) const;
    void forgetReceived();

    /// Treats one request in this way: the first whose line begins with `prefix`, once `skip` such have
    /// passed.
    void treatNext(std::string prefix, Treatment treatment, int skip = 0);
    /// Decides about the requests that `treatNext` does not. It is called for one request at a time.
    void setPolicy(Policy policy);
    /// Answers the requests that are held, in the order they came. Tells whether there were any.
    bool releaseHeld();

private:
    struct Rule {
        std::string prefix;
        Treatment treatment;
        int skip;
    };

    Treatment treatmentOf(const std::string& request);

    const std::shared_ptr<iface::ao::IActiveObject> thread_ =
        iface::ao::IObjectFactory::GetObjectFactory()->createActiveObject("Simulated engine");
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    std::vector<Rule> rules_;
    Policy policy_;
    std::vector<Answer> held_;
};

}  // namespace vek::simulator
