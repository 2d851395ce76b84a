#pragma once

/// The folders and files on the controller that more than one concern of the service knows.

namespace vek::dvcprx::xtms_halvo {

inline constexpr const char* swdlFolder = R"(D:\vek\repro\swdl)";
inline constexpr const char* firmwareFolder = R"(D:\vek\repro\swdl\fw)";
/// A flat copy of the firmware that is chosen for an upgrade.
inline constexpr const char* temporaryFirmwareFolder = R"(D:\vek\repro\swdl\temp)";
/// It lies in `swdlFolder`.
inline constexpr const char* upgradeLogName = "FWUpgrade.log";

}  // namespace vek::dvcprx::xtms_halvo
