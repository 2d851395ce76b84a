#pragma once

/// The values in which the status of the printer and the scanner is reported.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vek::iface::xtmi {

enum class PrintEngineState : std::int32_t {
    ready = 0,
    unknown = 1,
    unavailable = 2,
    warmingUp = 3,
    off = 4,
    sleeping = 5,
    running = 6,
};
enum class ScanEngineState : std::int32_t { unavailable = 0, off = 1, sleeping = 2, ready = 3, running = 4 };

/// Ordered by severity.
enum class OutputTrayFillState : std::int32_t { notFull = 0, almostFull = 1, full = 2 };
enum class WasteContainerStatus : std::int32_t { ok = 0, almostFull = 1, full = 2 };
enum class ConsumableState : std::int32_t { unknown = 0, empty = 1, low = 2, ok = 3 };
enum class AdfCoverState : std::int32_t { closed = 0, open = 1 };
enum class ScanMediaLocation : std::int32_t { platen = 0, feeder = 1 };

// Codes of the engine that pass through unchanged.
enum class DieInfo : std::int32_t {};
enum class MaintenanceRequiredType : std::int32_t {};
enum class StatusValue : std::int32_t {};

std::string ToString(PrintEngineState state);
std::string ToString(ScanEngineState state);
std::string ToString(DieInfo die);

class PrintEngineStateInfo {
public:
    PrintEngineState getState() const { return state_; }
    void setState(PrintEngineState state) { state_ = state; }

    /// In seconds; -1 while the engine warms up for an unknown time.
    std::int32_t getWarmUpTime() const { return warmUpTime_.value_or(0); }
    bool hasWarmUpTime() const { return warmUpTime_.has_value(); }
    void setWarmUpTime(std::int32_t seconds) { warmUpTime_ = seconds; }
    void clearWarmUpTime() { warmUpTime_.reset(); }

    bool operator==(const PrintEngineStateInfo&) const = default;

private:
    PrintEngineState state_{};
    std::optional<std::int32_t> warmUpTime_;
};

class ConsumableStateInfo {
public:
    ConsumableState getState() const { return state_; }
    /// In percent.
    std::int32_t getLevel() const { return level_; }
    std::int32_t getNrUsed() const { return nrUsed_; }
    bool getCanBeReplaced() const { return canBeReplaced_; }

    void setState(ConsumableState state) { state_ = state; }
    void setLevel(std::int32_t level) { level_ = level; }
    void setNrUsed(std::int32_t count) { nrUsed_ = count; }
    void setCanBeReplaced(bool replaceable) { canBeReplaced_ = replaceable; }

    bool operator==(const ConsumableStateInfo&) const = default;

private:
    ConsumableState state_{};
    std::int32_t level_ = 0;
    std::int32_t nrUsed_ = 0;
    bool canBeReplaced_ = false;
};

class PartStateInfo {
public:
    std::int32_t getState() const { return state_; }
    void setState(std::int32_t state) { state_ = state; }

    bool hasFixingUnitType() const { return fixingUnitType_.has_value(); }
    std::int32_t getFixingUnitType() const { return fixingUnitType_.value_or(0); }
    void setFixingUnitType(std::int32_t type) { fixingUnitType_ = type; }

    bool operator==(const PartStateInfo&) const = default;

private:
    std::int32_t state_ = 0;
    std::optional<std::int32_t> fixingUnitType_;
};

class ModuleStatus {
public:
    const std::string& getName() const { return name_; }
    bool getOffline() const { return offline_; }

    void setName(std::string name) { name_ = std::move(name); }
    void setOffline(bool offline) { offline_ = offline; }

    bool operator==(const ModuleStatus&) const = default;

private:
    std::string name_;
    bool offline_ = false;
};

class OutputLocationStatus {
public:
    std::int32_t getCurrentBinFillLevel() const { return currentBinFillLevel_; }
    OutputTrayFillState getStackFillState() const { return stackFillState_; }
    OutputTrayFillState getTrayFillState() const { return trayFillState_; }
    std::int32_t getUncompletedStacks() const { return uncompletedStacks_; }
    bool getOffline() const { return offline_; }

    void setCurrentBinFillLevel(std::int32_t level) { currentBinFillLevel_ = level; }
    void setStackFillState(OutputTrayFillState state) { stackFillState_ = state; }
    void setTrayFillState(OutputTrayFillState state) { trayFillState_ = state; }
    void setUncompletedStacks(std::int32_t count) { uncompletedStacks_ = count; }
    void setOffline(bool offline) { offline_ = offline; }

    bool operator==(const OutputLocationStatus&) const = default;

private:
    std::int32_t currentBinFillLevel_ = 0;
    OutputTrayFillState stackFillState_{};
    OutputTrayFillState trayFillState_{};
    std::int32_t uncompletedStacks_ = 0;
    bool offline_ = false;
};

class WasteContainerDetails {
public:
    const std::string& getName() const { return name_; }
    WasteContainerStatus getStatus() const { return status_; }

    void setName(std::string name) { name_ = std::move(name); }
    void setStatus(WasteContainerStatus status) { status_ = status; }

    bool operator==(const WasteContainerDetails&) const = default;

private:
    std::string name_;
    WasteContainerStatus status_{};
};

/// What lies at one scan media location, and where its sliders stand.
class ScanMediaInfo {
public:
    ScanMediaLocation getLocation() const { return location_; }
    bool getMediaPresent() const { return mediaPresent_; }
    std::int32_t getSliderMinX() const { return sliderMinX_; }
    std::int32_t getSliderMaxX() const { return sliderMaxX_; }
    std::int32_t getSliderMinZ() const { return sliderMinZ_; }
    std::int32_t getSliderMaxZ() const { return sliderMaxZ_; }

    void setLocation(ScanMediaLocation location) { location_ = location; }
    void setMediaPresent(bool present) { mediaPresent_ = present; }
    void setSliderMinX(std::int32_t position) { sliderMinX_ = position; }
    void setSliderMaxX(std::int32_t position) { sliderMaxX_ = position; }
    void setSliderMinZ(std::int32_t position) { sliderMinZ_ = position; }
    void setSliderMaxZ(std::int32_t position) { sliderMaxZ_ = position; }

    bool operator==(const ScanMediaInfo&) const = default;

private:
    ScanMediaLocation location_{};
    bool mediaPresent_ = false;
    std::int32_t sliderMinX_ = 0;
    std::int32_t sliderMaxX_ = 0;
    std::int32_t sliderMinZ_ = 0;
    std::int32_t sliderMaxZ_ = 0;
};

}  // namespace vek::iface::xtmi
