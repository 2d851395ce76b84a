#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "vek/xtmi/datetime.h"
#include "vek/xtmi/media.h"

namespace vek::iface::xtmi {

/// Whether a KSEL calibration is in force, and where and when the last one was made.
class KselCalibrationState {
public:
    static constexpr std::int32_t noSlot = -1;

    bool getActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    /// `noSlot` if there is none.
    std::int32_t getLastCalibrationSlot() const { return lastSlot_; }
    bool hasLastCalibrationSlot() const { return lastSlot_ != noSlot; }
    void setLastCalibrationSlot(std::int32_t slot) { lastSlot_ = slot; }
    void clearLastCalibrationSlot() { lastSlot_ = noSlot; }

    /// The default `DateTime` if there is none.
    DateTime getLastCalibrationDateTime() const { return lastDateTime_.value_or(DateTime()); }
    bool hasLastCalibrationDateTime() const { return lastDateTime_.has_value(); }
    void setLastCalibrationDateTime(const DateTime& dateTime) { lastDateTime_ = dateTime; }
    void clearLastCalibrationDateTime() { lastDateTime_.reset(); }

    bool operator==(const KselCalibrationState&) const = default;

private:
    bool active_ = false;
    std::int32_t lastSlot_ = noSlot;
    std::optional<DateTime> lastDateTime_;
};

class IKselSettingsServer;

/// Called on the server's thread.
///
/// Whenever the engine has connected, the client gets the number of slots (the first time only), each slot in
/// turn, and the calibration state. After that, a performed registration brings its slot, and a performed
/// calibration or a reset the calibration state. A slot that cannot be inquired shows as unused.
class IKselSettingsClient {
public:
    virtual void kselSettingsClientRegistered(std::shared_ptr<IKselSettingsServer> server) = 0;
    virtual void kselSettingsClientUnregistered() = 0;
    virtual void kselCalibrationStateUpdate(const KselCalibrationState& state) = 0;
    virtual void kselNumberOfSlotsUpdate(std::int32_t numberOfSlots) = 0;
    virtual void kselSlotUpdate(const KselSlot& slot) = 0;
    virtual ~IKselSettingsClient() = default;
};

/// Keeps one client informed of the KSEL slots and the calibration state.
///
/// Operations may be called from any thread and return at once. One that comes at the wrong moment gives a
/// fatal entry and no answer. The server and its client are kept alive until the client unregisters.
class IKselSettingsServer {
public:
    /// Called by the colour calibration server, on the client's behalf.
    virtual void registerKselSettingsClient(std::shared_ptr<IKselSettingsClient> client) = 0;
    /// Only once registered, and while the engine is not connected.
    virtual void unregisterKselSettingsClient() = 0;
    /// Turns KSEL off. Only after the first updates, and while no other is under way. Once the engine has
    /// gone, it only repeats the state.
    virtual void resetKselCalibration() = 0;
    virtual ~IKselSettingsServer() = default;
};

}  // namespace vek::iface::xtmi
