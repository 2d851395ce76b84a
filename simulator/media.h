#pragma once

#include <cstdint>
#include <string>

#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/connector/media.h"

namespace vek::simulator {

inline constexpr std::int32_t numberOfCalibrationSlots = 3;

constexpr bool isCalibrationSlot(std::int32_t slot) {
    return slot >= 1 && slot <= numberOfCalibrationSlots;
}

/// The connector's catalogue of media, which outlasts a run.
///
/// Request lines: `media create ksel slot 2 tray 1 "Silk" 120`, likewise with `use` and `unuse`, and
/// `media inquire gradation slot 2 id 7`. A slot that the engine does not have, or an id that is not in the
/// catalogue, fails.
class Media final : public IMediaConnector {
public:
    Media(Responder& responder, Memory& memory) : responder_(responder), memory_(memory) {}

    void createCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                 std::int32_t slot, Callback done, Callback failed) override;
    void useCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                              std::int32_t slot, Callback done, Callback failed) override;
    void unuseCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                std::int32_t slot, Callback done, Callback failed) override;
    void inquireCalibrationMedium(CalibrationKind kind, std::int32_t slot, std::uint32_t mediumId,
                                  std::function<void(const SlotMedium&)> found, Callback failed) override;
    /// `media commit "Silk" 120 value 3`
    void commitMediaRegistrationParameters(xtmi::MediaInfo medium, std::int32_t value, Callback done,
                                           Callback failed) override;

    /// Nothing for an id that is not in the catalogue.
    std::optional<SlotMedium> find(std::uint32_t id) const;

    // These two are for the engine's thread, or for when it is at rest.

    /// Returns the id of the new entry. The ids count from 1, and begin again when 16 bits are used up.
    std::uint16_t add(const SlotMedium& medium);
    /// The id of the medium that was last created for the slot; if none was, that of a nameless plain one.
    std::uint16_t mediumToRegister(CalibrationKind kind, std::int32_t slot);

private:
    void answer(const std::string& request, std::int32_t slot, Callback done, Callback failed);

    Responder& responder_;
    Memory& memory_;
};

}  // namespace vek::simulator
