#pragma once

#include <cstdint>

#include "vek/xtmi/datetime.h"

namespace vek::iface::mfpi {

/// The engine's record of a calibration slot.
class SlotInfo {
public:
    /// 0 for an empty slot.
    std::uint32_t getMediumId() const { return mediumId_; }
    /// Has no meaning for an empty slot.
    xtmi::DateTime getRegistrationDateTime() const { return registrationDateTime_; }

    void setMediumId(std::uint32_t id) { mediumId_ = id; }
    void setRegistrationDateTime(const xtmi::DateTime& dateTime) { registrationDateTime_ = dateTime; }

    bool operator==(const SlotInfo&) const = default;

private:
    std::uint32_t mediumId_ = 0;
    xtmi::DateTime registrationDateTime_;
};

class KselSlotInfo : public SlotInfo {};
class AutoGradationAdjustmentSlotInfo : public SlotInfo {};

}  // namespace vek::iface::mfpi
