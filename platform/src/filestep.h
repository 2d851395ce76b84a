#pragma once

#include "vek/platform/filecontrol.h"

namespace vek::platform {

/// Announces a step to the interceptor, if there is one. Throws if the step is to fail, and otherwise returns
/// its byte limit.
std::uint64_t beginStep(FileStep::Kind kind, const boost::filesystem::path& path);

/// Throws the `FileError` of a step that has failed with the error number `error`.
[[noreturn]] void failStep(FileStep::Kind kind, const boost::filesystem::path& path, int error);

}  // namespace vek::platform
