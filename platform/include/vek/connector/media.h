#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "vek/connector/connector.h"
#include "vek/xtmi/media.h"

namespace vek::dvcprx::xtms_halvo {

/// The family of slots that a medium belongs to.
enum class CalibrationKind : std::int32_t { autoGradationAdjustment = 0, ksel = 1 };

/// What the connector knows of the medium in a slot.
struct SlotMedium {
    std::optional<std::string> name;
    std::int32_t weight = 0;
};

/// The part of the engine connector that keeps the media. Each operation ends in exactly one of its two
/// callbacks.
class IMediaConnector : public iface::IReference {
public:
    using Callback = std::function<void()>;

    /// Makes `medium` the one that the next registration in `slot` registers.
    virtual void createCalibrationMedium(iface::xtmi::MediaInfo medium, std::int32_t tray,
                                         CalibrationKind kind, std::int32_t slot, Callback done,
                                         Callback failed) = 0;
    /// Gives `tray` over to the charts of `slot`, until `unuseCalibrationMedium`.
    virtual void useCalibrationMedium(iface::xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                      std::int32_t slot, Callback done, Callback failed) = 0;
    virtual void unuseCalibrationMedium(iface::xtmi::MediaInfo medium, std::int32_t tray,
                                        CalibrationKind kind, std::int32_t slot, Callback done,
                                        Callback failed) = 0;
    /// Looks up the medium that the engine reports for `slot` as `mediumId`.
    virtual void inquireCalibrationMedium(CalibrationKind kind, std::int32_t slot, std::uint32_t mediumId,
                                          std::function<void(const SlotMedium&)> found, Callback failed) = 0;

    /// Keeps what the semi-automatic registration has measured as the parameters of `medium`.
    virtual void commitMediaRegistrationParameters(iface::xtmi::MediaInfo medium, std::int32_t value,
                                                   Callback done, Callback failed) = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
