#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/xtmi/media.h"

namespace vek::iface::xtmi {

/// Called on the server's thread.
///
/// Whenever the engine has connected, the client gets the number of slots (the first time only) and each slot
/// in turn. After that, a performed registration brings its slot. A slot that cannot be inquired shows as
/// unused.
class IAutoGradationAdjustmentSettingsClient {
public:
    virtual void autoGradationAdjustmentSettingsClientRegistered() = 0;
    virtual void autoGradationAdjustmentSettingsClientUnregistered() = 0;
    virtual void autoGradationAdjustmentNumberOfSlotsUpdate(std::int32_t numberOfSlots) = 0;
    virtual void autoGradationAdjustmentSlotUpdate(const AutoGradationAdjustmentSlot& slot) = 0;
    virtual ~IAutoGradationAdjustmentSettingsClient() = default;
};

/// Keeps one client informed of the slots of auto gradation adjustment.
///
/// Operations may be called from any thread and return at once. One that comes at the wrong moment gives a
/// fatal entry and no answer. The server and its client are kept alive until the client unregisters.
class IAutoGradationAdjustmentSettingsServer {
public:
    virtual void registerAutoGradationAdjustmentSettingsClient(
        std::shared_ptr<IAutoGradationAdjustmentSettingsClient> client, const std::string& name) = 0;
    /// Only once registered, and while the engine is not connected.
    virtual void unregisterAutoGradationAdjustmentSettingsClient() = 0;
    virtual ~IAutoGradationAdjustmentSettingsServer() = default;
};

}  // namespace vek::iface::xtmi
