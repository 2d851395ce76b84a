#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vek/xtmi/media.h"

namespace vek::iface::xtmi {

/// Called on the server's thread.
class IKselStateClient {
public:
    virtual void kselStateClientRegistered() = 0;
    virtual void kselStateClientUnregistered() = 0;
    virtual void kselTurnedOff() = 0;
    virtual void failedToTurnOffKsel() = 0;
    virtual void kselTurnedOn() = 0;
    virtual void failedToTurnOnKsel() = 0;
    virtual void kselMediumCreated() = 0;
    virtual void failedToCreateKselMedium() = 0;
    virtual void kselMediumInUse() = 0;
    virtual void failedToUseKselMedium() = 0;
    virtual void kselMediumUnused() = 0;
    virtual void failedToUnuseKselMedium() = 0;
    virtual void kselSlotInquired(const KselSlot& slot) = 0;
    virtual void failedToInquireKselSlot() = 0;
    virtual ~IKselStateClient() = default;
};

/// The state side of KSEL colour calibration, for one client: on and off, the three slots and their media.
///
/// Operations may be called from any thread and return at once. A request ends in its result or its failure,
/// unless the client unregisters first; without a client it is dropped. The server and its client are kept
/// alive until the client unregisters; a new registration has to wait until that is confirmed.
class IKselStateServer {
public:
    virtual void registerKselStateClient(std::shared_ptr<IKselStateClient> client,
                                         const std::string& clientName) = 0;
    virtual void unregisterKselStateClient() = 0;
    virtual void turnOffKsel() = 0;
    virtual void turnOnKsel() = 0;

    // `first` and `second` go unchanged to the engine connector, which reads them as a tray and a slot.
    virtual void createKselMedium(const MediaInfo& medium, std::int32_t first, std::int32_t second) = 0;
    virtual void useKselMedium(const MediaInfo& medium, std::int32_t first, std::int32_t second) = 0;
    virtual void unuseKselMedium(const MediaInfo& medium, std::int32_t first, std::int32_t second) = 0;

    /// Inquiries are answered in the order asked.
    virtual void inquireKselSlot(std::int32_t slot) = 0;
    virtual ~IKselStateServer() = default;
};

}  // namespace vek::iface::xtmi
