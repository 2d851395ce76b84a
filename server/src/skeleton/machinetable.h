#pragma once

/// The words in which a state machine's tables are written. A row reads like an arrow of its drawing:
///
///     {in(source), {effects}, to(target)}                    a transition of an implemented method
///     {in(source), trigger, {effects}, to(target)}           a step: a silent event, or a call of a peer
///     {in(source), trigger, to(waiting), reply({effects}, to(target))}        a call that returns a value
///
/// Writing a row touches no attribute; that happens only when `StateMachine` takes the row, on the machine's
/// own thread. All texts are held by reference, and are meant to be literals.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "skeleton/machinestates.h"

namespace vek::dvcprx::xtms_halvo::machine {

using Condition = std::function<bool()>;

struct Guard {
    /// Every state, if empty.
    std::optional<State> source;
    Condition condition;
};

inline Guard in(State source, Condition condition = {}) {
    return {source, std::move(condition)};
}

/// Makes a call illegal whose argument is an empty pointer.
template <class Peer>
Condition isSet(const std::shared_ptr<Peer>& argument) {
    return [set = argument != nullptr] { return set; };
}

struct Target {
    /// Wherever the machine is, if empty.
    std::optional<State> state;
    bool reachable = true;
};

inline Target to(State state) {
    return {state};
}

/// An assignment to an attribute.
struct Effect {
    /// As a failing assertion quotes it.
    std::string_view statement;
    /// Makes the assignment, and returns the test of whether it still holds.
    std::function<Condition()> apply;
};

using Effects = std::vector<Effect>;

namespace detail {
template <class Source>
auto valueOf(const Source& source) {
    if constexpr (std::is_invocable_v<const Source&>) {
        return source();
    } else {
        return source;
    }
}

template <class Result>
bool isUsable(const Result& /*result*/) {
    return true;
}

template <class Peer>
bool isUsable(const std::shared_ptr<Peer>& result) {
    return result != nullptr;
}
}  // namespace detail

/// `source` is the value, or a function that yields it when the transition is taken.
template <class Attribute, class Source>
Effect assign(std::string_view statement, Attribute& attribute, Source source) {
    return {statement, [&attribute, source = std::move(source)]() -> Condition {
                attribute = detail::valueOf(source);
                return [&attribute, value = attribute] { return attribute == value; };
            }};
}

/// The same for one field of a value object.
template <class Object, class Getter, class Setter, class Source>
Effect assign(std::string_view statement, Object& object, Getter get, Setter set, Source source) {
    return {statement, [&object, get, set, source = std::move(source)]() -> Condition {
                const auto value = detail::valueOf(source);
                std::invoke(set, object, value);
                return [&object, get, value] { return std::invoke(get, object) == value; };
            }};
}

/// Any other assignment, with its test.
inline Effect assignBy(std::string_view statement, std::function<void()> assignment, Condition holds) {
    return {statement, [assignment = std::move(assignment), holds = std::move(holds)] {
                assignment();
                return holds;
            }};
}

template <class Peer, class Create>
Effect assignNew(std::string_view statement, std::shared_ptr<Peer>& attribute, Create create) {
    return assignBy(
        statement, [&attribute, create] { attribute = create(); },
        [&attribute] { return attribute != nullptr; });
}

struct Transition {
    Transition(Guard from, Target into) : Transition(std::move(from), {}, into) {}
    Transition(Guard from, Effects assignments, Target into)
        : guard(std::move(from)), effects(std::move(assignments)), target(into) {}

    Guard guard;
    Effects effects;
    Target target;
};

using Transitions = std::vector<Transition>;

inline Transition stayIn(State state) {
    return {in(state), to(state)};
}

/// The name of a method in the texts: the prefix of its interface, such as "mfpi::mfp_server::", and then
/// its operation, which the texts put in lower snake case.
struct ModelName {
    std::string_view prefix;
    std::string_view operation;

    bool operator==(const ModelName&) const = default;
};

/// A silent event or a used method. Steps whose triggers have one name are transitions of one trigger.
struct Trigger {
    ModelName name;
    /// Calls the peer, and says whether the machine can go on with the result. Empty for a silent event.
    std::function<bool()> call;
};

/// `name` is complete, as in "::::silent".
inline Trigger silent(std::string_view name) {
    return {{{}, name}, {}};
}

/// A used method that returns a value. An empty pointer counts as an illegal reply.
template <class Result>
class TriggerWithResult : public Trigger {
public:
    TriggerWithResult(ModelName method, std::function<Result()> callPeer) : Trigger{method, {}} {
        call = [result = result_, callPeer = std::move(callPeer)] {
            return detail::isUsable(*result = callPeer());
        };
    }

    /// The source for the one effect of the reply that takes the value over.
    auto returnValue() const {
        return [result = result_] { return std::exchange(*result, {}); };
    }

private:
    std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

/// A used method: `callPeer` calls `operation` of a peer.
template <class Call>
auto used(std::string_view prefix, std::string_view operation, Call callPeer) {
    using Result = std::invoke_result_t<Call>;
    if constexpr (std::is_void_v<Result>) {
        return Trigger{{prefix, operation}, [callPeer] {
                           callPeer();
                           return true;
                       }};
    } else {
        return TriggerWithResult<Result>({prefix, operation}, callPeer);
    }
}

/// The transition on a used method's result. It starts in the state to which the call led.
struct Reply {
    Effects effects;
    Target target;
};

inline std::optional<Reply> reply(Effects effects, Target target) {
    return Reply{std::move(effects), target};
}

struct Step {
    Step(Guard from, Trigger on, Target into, std::optional<Reply> then = std::nullopt)
        : Step(std::move(from), std::move(on), Effects(), into, std::move(then)) {}
    Step(Guard from, Trigger on, Effects effects, Target into, std::optional<Reply> then = std::nullopt)
        : trigger(std::move(on)),
          transition(std::move(from), std::move(effects), into),
          reply(std::move(then)) {}

    Trigger trigger;
    Transition transition;
    std::optional<Reply> reply;
};

using Steps = std::vector<Step>;

}  // namespace vek::dvcprx::xtms_halvo::machine
