#pragma once

namespace vek::platform {

/// The address of an entry point of a library that is already in the process, or null if either is missing.
void* findEntryPoint(const char* libraryFileName, const char* name);

}  // namespace vek::platform
