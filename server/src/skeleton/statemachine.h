#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skeleton/activeserver.h"
#include "skeleton/machinetable.h"
#include "skeleton/workposter.h"

namespace vek::dvcprx::xtms_halvo {

/// Base of a server that is a state machine on an active object of its own. The server brings its regions,
/// its attributes and its tables (see machinetable.h); this class owns the order of guards, effects,
/// assertions and traces.
///
/// The body of each interface operation is one call of `implemented`, `ignored` or `neverExpected`, from any
/// thread. The texts name the method by `prefix` and the calling member; `operation` is left to its default,
/// except by a helper that acts on behalf of its own caller. Attributes are plain members, which only the
/// tables touch.
///
/// A call for which there is no transition, and an assertion that fails, give a fatal entry; the machine goes
/// on. An exception out of a peer leaves the machine in the source state of that transition.
class StateMachine : public WorkPoster<StateMachine>, public std::enable_shared_from_this<StateMachine> {
public:
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

protected:
    /// The state dump lists the variables in the order given.
    StateMachine(std::shared_ptr<ao::IActiveObject> activeObject,
                 std::vector<machine::StateVariable> variables);

    /// Makes the server and posts its first run.
    template <class Server>
    static std::shared_ptr<Server> start(
        std::shared_ptr<ao::IActiveObject> activeObject = createActiveObject(className(typeid(Server)))) {
        auto server = std::make_shared<Server>(std::move(activeObject));
        static_cast<StateMachine&>(*server).postFirstRun();
        return server;
    }

    /// `shared(this)` is the server's own shared pointer, to hand to a peer.
    template <class Server>
    std::shared_ptr<Server> shared(Server* self) {
        return {shared_from_this(), self};
    }

    /// For the conditions and effects of the tables.
    bool isIn(machine::State state) const { return variables_.isIn(state); }

    /// Posts the call. There, every transition whose guard holds is taken, and the machine runs to
    /// completion.
    void implemented(std::string_view prefix, machine::Transitions transitions,
                     std::string_view operation = __builtin_FUNCTION());
    /// A method that is accepted in every state, and changes nothing.
    void ignored(std::string_view prefix, std::string_view operation = __builtin_FUNCTION());
    /// A method that is illegal in every state.
    void neverExpected(std::string_view prefix, std::string_view operation = __builtin_FUNCTION());

    /// Posts the call and waits for it, so it is not for the machine's own thread. The result is what
    /// `attribute` holds between the two transitions; it is empty if the call throws. No run follows.
    template <class Result>
    Result implementedWithResult(std::string_view prefix, const machine::Transition& call,
                                 const Result& attribute, const machine::Transition& reply,
                                 std::string_view operation = __builtin_FUNCTION()) {
        Result result{};
        postAndWait({prefix, operation}, call, reply, [&] { result = attribute; });
        return result;
    }

private:
    friend WorkPoster<StateMachine>;

    /// What is being processed, as the texts name it.
    struct Subject;
    using Enabled = std::vector<const machine::Transition*>;

    /// The silent events and used methods, in the order in which a pass tries them. Asked for once.
    virtual machine::Steps steps() { return {}; }

    void postFirstRun();
    void postAndWait(machine::ModelName method, const machine::Transition& call,
                     const machine::Transition& reply, const std::function<void()>& takeResult);

    void runToCompletion();
    bool fire(const machine::Trigger& trigger);
    bool process(const Subject& subject, const machine::Transitions& transitions);
    void take(const Subject& subject, const Enabled& transitions);
    bool holds(const machine::Guard& guard) const;
    bool hasReached(const machine::Target& target) const;

    void traceArrival(machine::ModelName method) const;
    void trace(const char* phase, const Subject& subject);
    void report(const std::string& fault, const Subject& subject);
    std::string qualified(machine::ModelName method) const;

    const std::shared_ptr<ao::IActiveObject> activeObject_;
    machine::StateVariables variables_;
    machine::Steps steps_;
};

}  // namespace vek::dvcprx::xtms_halvo
