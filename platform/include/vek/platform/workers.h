#pragma once

/// What the owner of the process may do with all active objects at once. None of it may be called from posted
/// work.

#include <string>
#include <vector>

namespace vek::platform {

/// Returns when no active object has work left and the threads of the released ones have ended.
void waitUntilIdle();

/// Waits until idle, then ends the thread of every active object. What is posted to one afterwards is
/// dropped.
void stopActiveObjects();

/// The names of the active objects that have a thread, sorted.
std::vector<std::string> activeObjectNames();

}  // namespace vek::platform
