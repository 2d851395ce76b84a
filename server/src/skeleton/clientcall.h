#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "skeleton/namespaces.h"
#include "vek/ao.h"

namespace vek::dvcprx::xtms_halvo {

/// Calls `operation` of `client`. What the client throws must neither cut the caller's step short nor come
/// out on a thread that is not the module's, so it is left to `reporter` to report as a fatal entry
/// afterwards.
template <class Operation, class Client, class... Arguments>
void callClient(ao::IActiveObject& reporter, Operation operation, Client& client, Arguments&&... arguments) {
    try {
        std::invoke(operation, client, std::forward<Arguments>(arguments)...);
    } catch (...) {
        reporter.post([error = std::current_exception()] { std::rethrow_exception(error); });
    }
}

}  // namespace vek::dvcprx::xtms_halvo
