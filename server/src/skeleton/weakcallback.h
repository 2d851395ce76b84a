#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vek::dvcprx::xtms_halvo {

namespace detail {
template <class Call, class... Arguments>
void callWithArgumentsIfTaken(const Call& call, [[maybe_unused]] Arguments&&... arguments) {
    if constexpr (std::is_invocable_v<const Call&, Arguments...>) {
        call(std::forward<Arguments>(arguments)...);
    } else {
        call();
    }
}
}  // namespace detail

/// A callback that calls `member` of `target` for as long as `target` exists, and does nothing afterwards.
/// The member gets `bound`, followed by the callback's own arguments if it takes them.
template <class Target, class Member, class... Bound>
auto weakCallback(std::weak_ptr<Target> target, Member member, Bound... bound) {
    return [target = std::move(target), member, bound...](auto&&... arguments) {
        if (const auto alive = target.lock()) {
            detail::callWithArgumentsIfTaken(std::bind_front(member, alive.get(), bound...),
                                             std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace vek::dvcprx::xtms_halvo
