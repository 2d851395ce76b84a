#pragma once

/// The settings file, which holds what differs from one engine to the next.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace vek::platform {

inline constexpr std::string_view engineSettingsFile = R"(C:\vek\repro\config\engine.toml)";

struct EngineSettings {
    /// Names the owner of a calibration job to the engine.
    std::array<std::uint8_t, 16> jobIdentifier{};
};

/// Names the line or the key that is wrong.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `SettingsError`.
EngineSettings parseEngineSettings(std::string_view text);

/// Reads `engineSettingsFile`. If it is missing or malformed, a fatal entry says so and the settings are
/// empty.
void loadEngineSettings();

/// What `loadEngineSettings` read; never a null pointer.
std::shared_ptr<const EngineSettings> engineSettings();

}  // namespace vek::platform
