#pragma once

#include <string_view>
#include <type_traits>

#include <boost/system/system_error.hpp>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

/// The result of `work`; after a file-system error, which is traced for the caller, the empty or false one.
/// A lambda has no name of its own, so a call from within one gives `caller`.
template <class Work>
auto attempt(Work work, std::string_view caller = __builtin_FUNCTION()) {
    try {
        return work();
    } catch (const boost::system::system_error& error) {
        VEK_TRACE_FOR(std::string("vek::dvcprx::xtms_halvo::").append(caller), 2, "ERROR: [%s]",
                      error.what());
        return std::invoke_result_t<Work>();
    }
}

/// As `attempt`, for work without a result: whether it came to its end.
template <class Work>
bool succeeds(Work work, std::string_view caller = __builtin_FUNCTION()) {
    return attempt(
        [&] {
            work();
            return true;
        },
        caller);
}

}  // namespace vek::dvcprx::xtms_halvo
