#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/xtmi/media.h"

namespace vek::iface::xtmi {

/// Called on the server's thread.
class IAutoGradationAdjustmentStateClient {
public:
    virtual void autoGradationAdjustmentStateClientRegistered() = 0;
    virtual void autoGradationAdjustmentStateClientUnregistered() = 0;
    virtual void autoGradationAdjustmentMediumCreated() = 0;
    virtual void failedToCreateAutoGradationAdjustmentMedium() = 0;
    virtual void autoGradationAdjustmentMediumInUse() = 0;
    virtual void failedToUseAutoGradationAdjustmentMedium() = 0;
    virtual void autoGradationAdjustmentMediumUnused() = 0;
    virtual void failedToUnuseAutoGradationAdjustmentMedium() = 0;
    virtual void autoGradationAdjustmentSlotInquired(const AutoGradationAdjustmentSlot& slot) = 0;
    virtual void failedToInquireAutoGradationAdjustmentSlot() = 0;
    virtual void autoGradationAdjustmentMethodEnabledInquired(bool enabled) = 0;
    virtual void failedToInquireAutoGradationAdjustmentMethodEnabled() = 0;
    virtual ~IAutoGradationAdjustmentStateClient() = default;
};

/// The state side of auto gradation adjustment, for one client: the three slots and their media.
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters; a new registration has to wait until that is confirmed.
class IAutoGradationAdjustmentStateServer {
public:
    virtual void registerAutoGradationAdjustmentStateClient(
        std::shared_ptr<IAutoGradationAdjustmentStateClient> client, const std::string& clientName) = 0;
    virtual void unregisterAutoGradationAdjustmentStateClient() = 0;

    // `first` and `second` go unchanged to the engine connector, which reads them as a tray and a slot.
    virtual void createAutoGradationAdjustmentMedium(const MediaInfo& medium, std::int32_t first,
                                                     std::int32_t second) = 0;
    virtual void useAutoGradationAdjustmentMedium(const MediaInfo& medium, std::int32_t first,
                                                  std::int32_t second) = 0;
    virtual void unuseAutoGradationAdjustmentMedium(const MediaInfo& medium, std::int32_t first,
                                                    std::int32_t second) = 0;

    /// One at a time: wait for the answer before the next inquiry. The slots are 1, 2 and 3. Another index is
    /// a fatal entry, and the engine is asked for an item that names no slot: unless it answers that with a
    /// slot record, the client hears `failedToInquireAutoGradationAdjustmentSlot`.
    virtual void inquireAutoGradationAdjustmentSlot(std::int32_t slotIndex) = 0;
    virtual void inquireAutoGradationAdjustmentMethodEnabled() = 0;
    virtual ~IAutoGradationAdjustmentStateServer() = default;
};

}  // namespace vek::iface::xtmi
