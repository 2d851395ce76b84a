#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "skeleton/namespaces.h"
#include "vek/ao.h"

namespace vek::dvcprx::xtms_halvo {

/// Calls `operation` of `client`. What the client throws must neither cut the caller's step short nor come
/// out on a thread that is not the module's, so it is left to `reporter` to report as a fatal entry
/// afterwards. The exception itself stays on the calling thread, which may end its life at once: the report
/// takes a copy of its text.
template <class Operation, class Client, class... Arguments>
void callClient(ao::IActiveObject& reporter, Operation operation, Client& client, Arguments&&... arguments) {
    /// Stands for an exception that is not a `std::exception`, which has no text to copy.
    struct NotAStandardException {};
    try {
        std::invoke(operation, client, std::forward<Arguments>(arguments)...);
    } catch (const std::exception& error) {
        reporter.post([text = std::string(error.what())] { throw std::runtime_error(text); });
    } catch (...) {
        reporter.post([] { throw NotAStandardException(); });
    }
}

}  // namespace vek::dvcprx::xtms_halvo
