#pragma once

#include <type_traits>

#include <boost/system/system_error.hpp>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

/// The result of `work`; after a file-system error, which is traced for the caller, the empty or false one.
/// The trace is written from the caller; a lambda has no name of its own, so a call from within one names
/// its function: `trace::CallSite("name")`.
template <class Work>
auto attempt(Work work, trace::CallSite caller = trace::CallSite()) {
    try {
        return work();
    } catch (const boost::system::system_error& error) {
        VEK_TRACE_FROM(caller.file, caller.line,
                       std::string("vek::dvcprx::xtms_halvo::").append(caller.function), 2, "ERROR: [%s]",
                       error.what());
        return std::invoke_result_t<Work>();
    }
}

/// As `attempt`, for work without a result: whether it came to its end.
template <class Work>
bool succeeds(Work work, trace::CallSite caller = trace::CallSite()) {
    return attempt(
        [&] {
            work();
            return true;
        },
        caller);
}

}  // namespace vek::dvcprx::xtms_halvo
