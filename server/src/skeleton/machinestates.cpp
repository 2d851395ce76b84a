#include "skeleton/machinestates.h"

#include <stdexcept>
#include <utility>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo::machine {
namespace {

std::string quotedName(State state, const std::optional<StateName>& ownName) {
    if (ownName && ownName->state.region == state.region && ownName->state.number == state.number) {
        return '\'' + std::string(ownName->name) + '\'';
    }
    constexpr std::string_view separator = ", ";
    std::string_view names = state.region->stateNames;
    for (std::int32_t number = 0; !names.empty(); ++number) {
        const std::size_t end = names.find(separator);
        if (number == state.number) {
            return '\'' + std::string(names.substr(0, end)) + '\'';
        }
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + separator.size());
    }
    VEK_FATAL("PELK: Undefined enum value %d.", state.number);
    return {};
}

}  // namespace

StateVariables::StateVariables(std::vector<StateVariable> variables) : variables_(std::move(variables)) {}

bool StateVariables::isIn(State state) const {
    const StateVariable& variable = variables_[indexOf(state)];
    return variable.current.number == state.number && (!variable.parent || isIn(*variable.parent));
}

void StateVariables::enter(State state) {
    StateVariable& variable = variables_[indexOf(state)];
    if (variable.parent) {
        enter(*variable.parent);
    }
    variable.current = state;
}

std::string StateVariables::changedStatesText() {
    std::string text;
    for (StateVariable& variable : variables_) {
        const State current = variable.current;
        if (std::exchange(variable.logged, current.number) != current.number) {
            text.append(", ").append(current.region->variable).append(":=");
            text.append(quotedName(current, variable.ownName));
        }
    }
    return text;
}

std::size_t StateVariables::indexOf(State state) const {
    for (std::size_t index = 0; index < variables_.size(); ++index) {
        if (variables_[index].current.region == state.region) {
            return index;
        }
    }
    throw std::logic_error("The machine has no region " + std::string(state.region->variable));
}

}  // namespace vek::dvcprx::xtms_halvo::machine
