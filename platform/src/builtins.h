#pragma once

/// The services that a `Controller` installs.

namespace vek::platform {

void installKeyValueStore();
void installPersistentStore();
void installRux();
void installSiblingServers();
void installSystemConfig();

}  // namespace vek::platform
