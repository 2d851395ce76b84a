#pragma once

namespace vek::platform {

/// The process's one `T`. It is never destroyed, because workers and the destructors of a module's statics
/// may still need it while the process exits.
template <class T>
T& immortal() {
    static T& instance = *new T();
    return instance;
}

}  // namespace vek::platform
