#pragma once

/// The regions of a state machine, and where the machine stands in them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Defines, at namespace scope, the enumeration of a region's states. The traces call the region `variable`,
/// and each state as it is spelled here.
#define VEK_REGION(Enumeration, variable, ...)                                                      \
    enum class Enumeration : std::int32_t { __VA_ARGS__ };                                          \
    inline const ::vek::dvcprx::xtms_halvo::machine::Region& regionOf(Enumeration) {                \
        static constexpr ::vek::dvcprx::xtms_halvo::machine::Region region{variable, #__VA_ARGS__}; \
        return region;                                                                              \
    }

namespace vek::dvcprx::xtms_halvo::machine {

struct Region {
    std::string_view variable;
    /// In the order of their numbers, with ", " between them.
    std::string_view stateNames;
};

/// A state of any region; an enumerator of a `VEK_REGION` converts to it.
struct State {
    template <class Enumeration>
    requires requires(Enumeration state) { regionOf(state); }
    State(Enumeration state) : region(&regionOf(state)), number(static_cast<std::int32_t>(state)) {}

    const Region* region;
    std::int32_t number;
};

/// A machine's own name for a state of a region that several machines share. The name is held by reference.
struct StateName {
    State state;
    std::string_view name;
};

/// One region of a machine, given by its initial state and, if it is nested, the state that it lives in.
/// `name`, if given, is the machine's own name for one state of the region.
struct StateVariable {
    StateVariable(State initial, std::optional<State> within = std::nullopt,
                  std::optional<StateName> name = std::nullopt)
        : current(initial), logged(initial.number), parent(within), ownName(name) {}

    State current;
    std::int32_t logged;
    std::optional<State> parent;
    std::optional<StateName> ownName;
};

class StateVariables {
public:
    explicit StateVariables(std::vector<StateVariable> variables);

    /// A nested region is in none of its states while the machine is outside its parent state.
    bool isIn(State state) const;
    /// Enters the parent state as well.
    void enter(State state);

    /// The variables that changed since the last call, as in ", operation_state:='idle'".
    std::string changedStatesText();

private:
    std::size_t indexOf(State state) const;

    std::vector<StateVariable> variables_;
};

}  // namespace vek::dvcprx::xtms_halvo::machine
