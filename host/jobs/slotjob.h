#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/jobs/job.h"
#include "vek/xtmi/colorcalibration.h"
#include "vek/xtmi/media.h"

namespace vek::host {

/// "slot 1: unused" or "slot 2: Silk A3, 120 g/m2, registered 2024-03-01 09:05".
template <class Media>
std::string describe(const xtmi::CalibrationSlot<Media>& slot) {
    const std::string head = "slot " + std::to_string(slot.getSlotIndex()) + ": ";
    if (!slot.getInUse()) {
        return head + "unused";
    }
    const Media media = slot.getMedia();
    return head + media.getName() + ", " + std::to_string(media.getWeight()) + " g/m2, registered " +
           ToString(slot.getRegistrationDateTime());
}

/// What the jobs have in common that register a medium in a slot and calibrate with it.
class SlotJob : public Job {
public:
    using Job::Job;

protected:
    static constexpr std::int32_t numberOfSlots = 3;
    static constexpr std::int32_t slot = 2;

    // A3 from the first tray.
    static constexpr std::int32_t tray = 1;
    static constexpr std::int32_t width = 2970;
    static constexpr std::int32_t height = 4200;
    static constexpr std::int32_t orientation = 1;

    static xtmi::MediaInfo medium();

    xtmi::IColorCalibration& calibration() const { return *calibration_; }

    /// Takes one description of each slot.
    void expectSlots() const;
    /// Takes a description of `slot` with `medium` in it.
    void expectMediumInSlot() const;

    // For the client's "printing", "scanning" or "started", and what a `ProcedureWatch` then hears.
    void expectPrinted(std::int32_t chart = 1) const;
    void expectCompleted(const std::string& acceptance) const;

    /// A settings client may unregister only while the engine is not connected, so this pulls the cable for
    /// as long as `unregister` takes.
    void leaveSettings(const std::function<void()>& unregister) const;

private:
    const std::shared_ptr<xtmi::IColorCalibration> calibration_ = session().getColorCalibration();
};

}  // namespace vek::host
