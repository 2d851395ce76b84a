#pragma once

/// Engine power control.

#include <cstdint>
#include <memory>
#include <string>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::iface::Epci {

enum class EngineDevice : std::int32_t { scanner = 0, printer = 1 };

/// The state of a device, and what the printer and scanner status clients hear for it:
///
/// | State | Printer | Scanner |
/// |---|---|---|
/// | `off`, `poweringUp`, `booting`, `connecting`, `initialising`, `poweringDown`, `restarting` | off | off |
/// | `warmingUp` | warming up, for an unknown time | off |
/// | `standby`, `lowPower` | ready; running while the engine connector reports that it prints | ready |
/// | `sleeping` | sleeping | sleeping |
/// | `running` | refused: a fatal entry, and unknown | running |
/// | `error`, `connectionLost`, `upgrading` | unavailable | unavailable |
/// | `undetermined` | unknown | unavailable |
///
/// So `standby` is the engine ready for work. Whether the printer is running is the engine connector's to
/// tell, not the power control's. A number that has no name here is a fatal entry, and makes the printer
/// unknown and the scanner running.
enum class EngineState : std::int32_t {
    off = 1,
    poweringUp = 2,
    booting = 3,
    connecting = 4,
    initialising = 5,
    poweringDown = 6,
    warmingUp = 7,
    standby = 8,
    sleeping = 9,
    running = 10,
    restarting = 11,
    lowPower = 12,
    error = 13,
    connectionLost = 14,
    upgrading = 15,
    undetermined = 16,
};

std::string ToString(EngineDevice device);
std::string ToString(EngineState state);

/// Called on a thread of the power control.
class IEnginePowerListenerClient {
public:
    virtual void engineStateChanged(EngineDevice device, EngineState state) = 0;
    virtual void reserved2() = 0;
    /// Asks the listener to call `IEnginePowerListener::acknowledge`.
    virtual void acknowledgementRequested() = 0;
    virtual ~IEnginePowerListenerClient() = default;
};

/// A listener's registration.
class IEnginePowerListener {
public:
    /// The power control lets go of the listener. A call that is already under way may still arrive.
    virtual void unregister() = 0;
    virtual void acknowledge() = 0;
    virtual ~IEnginePowerListener() = default;
};

class IEnginePowerControlManager : public IReference {
public:
    static std::shared_ptr<IEnginePowerControlManager> Connect() {
        return platform::installed<IEnginePowerControlManager>();
    }

    /// Keeps `client` until the registration is ended.
    virtual std::shared_ptr<IEnginePowerListener> registerListener(
        const std::string& name, std::shared_ptr<IEnginePowerListenerClient> client) = 0;
};

}  // namespace vek::iface::Epci
