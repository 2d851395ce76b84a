#pragma once

/// The settings file, which holds what differs from one engine to the next.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vek::platform {

inline constexpr std::string_view engineSettingsFile = R"(C:\vek\repro\config\engine.toml)";

/// The firmware modules of one engine model.
struct EngineModel {
    std::string name;
    std::vector<std::string> expectedModules;
    std::vector<std::string> skippedModules;
    /// The engine's name for the module of a file name's product and module code.
    std::map<std::pair<std::string, std::string>, std::string> moduleAbbreviations;
};

/// The names that the firmware versioning goes by. The settings file explains each.
struct FirmwareSettings {
    std::vector<EngineModel> engineModels;
    std::string placeholderProduct;
    std::vector<std::string> numberedSubModuleCodes;
    std::string systemModule;
    std::string systemMainFileCode;
    std::string stackerModule;
    std::string stackerProduct;
    std::string stackerMainFileCode;
    std::string stackerOsModule;
    std::string stackerModulePrefix;
    std::string simulationExcludedModule;
    std::string assumedTargetModel;

    /// Null if there is no model of that name.
    const EngineModel* findModel(std::string_view name) const;
};

struct EngineSettings {
    /// Names the owner of a calibration job to the engine.
    std::array<std::uint8_t, 16> jobIdentifier{};
    FirmwareSettings firmware;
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
