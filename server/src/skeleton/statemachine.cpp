#include "skeleton/statemachine.h"

#include <boost/core/demangle.hpp>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

namespace {

constexpr const char* implementedCall = "call of implemented method";
constexpr const char* implementedReply = "reply of implemented method";
constexpr const char* usedCall = "call of used method";
constexpr const char* usedReply = "reply of used method";
constexpr const char* silentEvent = "silent event";

std::string textOf(ModelName name) {
    std::string text(name.prefix);
    for (const char letter : name.operation) {
        if (letter >= 'A' && letter <= 'Z') {
            text += '_';
            text += static_cast<char>(letter - 'A' + 'a');
        } else {
            text += letter;
        }
    }
    return text;
}

/// Wakes the caller who waits for `done`, however the scope is left.
class WakeUp {
public:
    WakeUp(std::shared_ptr<ao::IActiveObject> activeObject, bool& done)
        : activeObject_(std::move(activeObject)), done_(done) {}
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    ~WakeUp() {
        const ao::IActiveObject::scoped_lock lock(activeObject_);
        done_ = true;
        activeObject_->notify();
    }

private:
    const std::shared_ptr<ao::IActiveObject> activeObject_;
    bool& done_;
};

}  // namespace

struct StateMachine::Subject {
    const char* kind;
    ModelName name;
};

StateMachine::StateMachine(std::shared_ptr<ao::IActiveObject> activeObject,
                           std::vector<StateVariable> variables)
    : activeObject_(std::move(activeObject)), variables_(std::move(variables)) {}

void StateMachine::postFirstRun() {
    post([this] {
        steps_ = steps();
        runToCompletion();
    });
}

void StateMachine::implemented(std::string_view prefix, Transitions transitions, std::string_view operation) {
    const ModelName method{prefix, operation};
    traceArrival(method);
    post([this, method, transitions = std::move(transitions)] {
        process({implementedCall, method}, transitions);
        runToCompletion();
    });
}

void StateMachine::ignored(std::string_view prefix, std::string_view operation) {
    implemented(prefix, {{Guard(), Target()}}, operation);
}

void StateMachine::neverExpected(std::string_view prefix, std::string_view operation) {
    implemented(prefix, {{Guard(), Target{.state = std::nullopt, .reachable = false}}}, operation);
}

void StateMachine::postAndWait(ModelName method, const Transition& call, const Transition& reply,
                               const std::function<void()>& takeResult) {
    traceArrival(method);
    bool done = false;
    ao::IActiveObject::scoped_lock lock(activeObject_);
    post([&] {
        const WakeUp wakeUp(activeObject_, done);
        process({implementedCall, method}, {call});
        takeResult();
        process({implementedReply, method}, {reply});
    });
    while (!done) {  // NOLINT(bugprone-infinite-loop): set by the posted work.
        activeObject_->wait(lock);
    }
}

void StateMachine::runToCompletion() {
    for (bool fired = true; fired;) {
        fired = false;
        for (const Step& step : steps_) {
            if (holds(step.transition.guard) && fire(step.trigger)) {
                fired = true;
            }
        }
    }
}

/// Takes every enabled transition of the trigger, not only that of the step which the pass has reached.
bool StateMachine::fire(const Trigger& trigger) {
    Enabled enabled;
    Transitions replies;
    bool resultIsUsable = false;
    for (const Step& step : steps_) {
        if (step.trigger.name == trigger.name && holds(step.transition.guard)) {
            enabled.push_back(&step.transition);
            if (step.reply) {
                const Guard waiting{step.transition.target.state, [&] { return resultIsUsable; }};
                replies.emplace_back(waiting, step.reply->effects, step.reply->target);
            }
        }
    }

    const Subject subject{trigger.call ? usedCall : silentEvent, trigger.name};
    trace("Processing", subject);
    if (trigger.call) {
        resultIsUsable = trigger.call();
    }
    take(subject, enabled);
    trace("Processed", subject);

    return replies.empty() || process({usedReply, trigger.name}, replies);
}

/// Returns whether there was a transition to take.
bool StateMachine::process(const Subject& subject, const Transitions& transitions) {
    Enabled enabled;
    for (const Transition& transition : transitions) {
        if (holds(transition.guard)) {
            enabled.push_back(&transition);
        }
    }
    if (enabled.empty()) {
        report("Illegal", subject);
    }
    trace("Processing", subject);
    take(subject, enabled);
    trace("Processed", subject);
    return !enabled.empty();
}

/// Nothing is asserted until all effects are applied, so that a transition which undoes another is found out.
void StateMachine::take(const Subject& subject, const Enabled& transitions) {
    std::vector<Condition> assertions;
    for (const Transition* transition : transitions) {
        for (const Effect& effect : transition->effects) {
            assertions.push_back(effect.apply());
        }
        if (transition->target.state) {
            variables_.enter(*transition->target.state);
        }
    }

    auto assertion = assertions.begin();
    for (const Transition* transition : transitions) {
        for (const Effect& effect : transition->effects) {
            if (const Condition& stillHolds = *assertion++; !stillHolds()) {
                report("Failing assert \"" + std::string(effect.statement) + "\" in", subject);
            }
        }
        if (!hasReached(transition->target)) {
            report("Illegal", subject);
        }
    }
}

bool StateMachine::holds(const Guard& guard) const {
    return (!guard.source || isIn(*guard.source)) && (!guard.condition || guard.condition());
}

bool StateMachine::hasReached(const Target& target) const {
    return target.reachable && (!target.state || isIn(*target.state));
}

void StateMachine::traceArrival(ModelName method) const {
    VEK_TRACE_FOR(qualified(method), 2, "PELK: Received %s \"%s\".", implementedCall, textOf(method).c_str());
}

void StateMachine::trace(const char* phase, const Subject& subject) {
    VEK_TRACE_FOR(qualified(subject.name), 2, "PELK: %s %s \"%s\"%s.", phase, subject.kind,
                  textOf(subject.name).c_str(), variables_.changedStatesText().c_str());
}

void StateMachine::report(const std::string& fault, const Subject& subject) {
    VEK_FATAL_FOR(qualified(subject.name), "PELK: %s %s \"%s\"%s.", fault.c_str(), subject.kind,
                  textOf(subject.name).c_str(), variables_.changedStatesText().c_str());
}

/// The function of an entry names the server's class: several machines write the very same texts.
std::string StateMachine::qualified(ModelName method) const {
    const std::string_view member = method.operation.substr(method.operation.find_first_not_of(':'));
    return boost::core::demangle(typeid(*this).name()).append("::").append(member);
}

}  // namespace vek::dvcprx::xtms_halvo
