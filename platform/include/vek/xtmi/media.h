#pragma once

/// Print media, and the calibration slots in which the engine knows them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "vek/xtmi/datetime.h"

namespace vek::iface::xtmi {

class MediaInfo {
public:
    const std::string& getName() const { return name_; }
    /// In grams per square metre.
    std::int32_t getWeight() const { return weight_; }
    const std::string& getColorName() const { return colorName_; }
    bool getIsTab() const { return isTab_; }
    bool getIsInsert() const { return isInsert_; }
    std::int32_t getPunchCount() const { return punchCount_; }
    std::int32_t getCycleLength() const { return cycleLength_; }

    void setName(std::string name) { name_ = std::move(name); }
    void setWeight(std::int32_t weight) { weight_ = weight; }
    void setColorName(std::string name) { colorName_ = std::move(name); }
    void setIsTab(bool isTab) { isTab_ = isTab; }
    void setIsInsert(bool isInsert) { isInsert_ = isInsert; }
    void setPunchCount(std::int32_t count) { punchCount_ = count; }
    void setCycleLength(std::int32_t length) { cycleLength_ = length; }

    bool operator==(const MediaInfo&) const = default;

private:
    std::string name_;
    std::int32_t weight_ = 0;
    std::string colorName_;
    bool isTab_ = false;
    bool isInsert_ = false;
    std::int32_t punchCount_ = 0;
    std::int32_t cycleLength_ = 0;
};

class KselMediaInfo : public MediaInfo {};
class AutoGradationAdjustmentMediaInfo : public MediaInfo {};

/// A slot of the engine and the medium that is registered in it. What is absent reads as its default value.
template <class Media>
class CalibrationSlot {
public:
    /// Counted from 1.
    std::int32_t getSlotIndex() const { return slotIndex_; }
    void setSlotIndex(std::int32_t index) { slotIndex_ = index; }

    bool getInUse() const { return inUse_; }
    void setInUse(bool inUse) { inUse_ = inUse; }

    Media getMedia() const { return media_.value_or(Media()); }
    bool hasMedia() const { return media_.has_value(); }
    void setMedia(const Media& media) { media_ = media; }
    void clearMedia() { media_.reset(); }

    DateTime getRegistrationDateTime() const { return registrationDateTime_.value_or(DateTime()); }
    bool hasRegistrationDateTime() const { return registrationDateTime_.has_value(); }
    void setRegistrationDateTime(const DateTime& dateTime) { registrationDateTime_ = dateTime; }
    void clearRegistrationDateTime() { registrationDateTime_.reset(); }

    bool operator==(const CalibrationSlot&) const = default;

private:
    std::int32_t slotIndex_ = 0;
    bool inUse_ = false;
    std::optional<Media> media_;
    std::optional<DateTime> registrationDateTime_;
};

using KselSlot = CalibrationSlot<KselMediaInfo>;
using AutoGradationAdjustmentSlot = CalibrationSlot<AutoGradationAdjustmentMediaInfo>;

}  // namespace vek::iface::xtmi
