#include "vek/platform/enginesettings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include <toml++/toml.h>

#include "vek/platform/paths.h"
#include "vek/platform/services.h"
#include "vek/trace.h"

namespace vek::platform {
namespace {

[[noreturn]] void reject(const std::string& key, const std::string& expectation) {
    throw SettingsError("key '" + key + "' must be " + expectation);
}

template <std::size_t size>
std::array<std::uint8_t, size> hexBytesAt(const toml::table& file, const std::string& key) {
    const std::string expectation = "a text of " + std::to_string(2 * size) + " hexadecimal digits";
    const std::string digits = file.at_path(key).value_or(std::string());
    if (digits.size() != 2 * size) {
        reject(key, expectation);
    }
    std::array<std::uint8_t, size> bytes{};
    for (std::size_t index = 0; index < size; ++index) {
        const char* pair = &digits[2 * index];
        if (std::from_chars(pair, pair + 2, bytes[index], 16).ptr != pair + 2) {
            reject(key, expectation);
        }
    }
    return bytes;
}

std::string nameAt(const toml::table& file, const std::string& key) {
    std::string name = file.at_path(key).value_or(std::string());
    if (name.empty()) {
        reject(key, "a text that is not empty");
    }
    return name;
}

/// The keys of the elements of a list: "key[0]", "key[1]" and so on.
std::vector<std::string> elementKeys(const toml::table& file, const std::string& key) {
    const toml::array* list = file.at_path(key).as_array();
    if (list == nullptr) {
        reject(key, "a list");
    }
    std::vector<std::string> keys;
    for (std::size_t index = 0; index < list->size(); ++index) {
        keys.push_back(key + '[' + std::to_string(index) + ']');
    }
    return keys;
}

std::vector<std::string> namesAt(const toml::table& file, const std::string& key) {
    std::vector<std::string> names;
    for (const auto& element : elementKeys(file, key)) {
        names.push_back(nameAt(file, element));
    }
    return names;
}

EngineModel modelAt(const toml::table& file, const std::string& key) {
    EngineModel model;
    model.name = nameAt(file, key + ".name");
    model.expectedModules = namesAt(file, key + ".expectedModules");
    model.skippedModules = namesAt(file, key + ".skippedModules");
    for (const auto& rowKey : elementKeys(file, key + ".moduleAbbreviations")) {
        const auto row = namesAt(file, rowKey);
        if (row.size() != 3) {
            reject(rowKey, "a product, a module code and an engine module name");
        }
        if (!model.moduleAbbreviations.try_emplace({row[0], row[1]}, row[2]).second) {
            reject(rowKey, "the only row for its product and module code");
        }
    }
    return model;
}

FirmwareSettings firmwareIn(const toml::table& file) {
    FirmwareSettings firmware;
    firmware.placeholderProduct = nameAt(file, "firmware.placeholderProduct");
    firmware.numberedSubModuleCodes = namesAt(file, "firmware.numberedSubModuleCodes");
    firmware.systemModule = nameAt(file, "firmware.systemModule");
    firmware.systemMainFileCode = nameAt(file, "firmware.systemMainFileCode");
    firmware.stackerModule = nameAt(file, "firmware.stackerModule");
    firmware.stackerProduct = nameAt(file, "firmware.stackerProduct");
    firmware.stackerMainFileCode = nameAt(file, "firmware.stackerMainFileCode");
    firmware.stackerOsModule = nameAt(file, "firmware.stackerOsModule");
    firmware.stackerModulePrefix = nameAt(file, "firmware.stackerModulePrefix");
    firmware.simulationExcludedModule = nameAt(file, "firmware.simulationExcludedModule");
    firmware.assumedTargetModel = nameAt(file, "firmware.assumedTargetModel");
    for (const auto& key : elementKeys(file, "firmware.engineModels")) {
        EngineModel model = modelAt(file, key);
        if (firmware.findModel(model.name) != nullptr) {
            reject(key + ".name", "the name of no other model");
        }
        firmware.engineModels.push_back(std::move(model));
    }
    return firmware;
}

toml::table parseToml(std::string_view text) {
    // The parser recurses once for each dot of a key, and sets no limit to that.
    constexpr std::ptrdiff_t mostDots = 2000;
    if (std::count(text.begin(), text.end(), '.') > mostDots) {
        throw SettingsError("the file holds more than " + std::to_string(mostDots) + " dots");
    }
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw SettingsError("line " + std::to_string(error.source().begin.line) + ": " + error.what());
    }
}

std::string readSettingsFile() {
    const std::ifstream file(nativePath(engineSettingsFile).string());
    if (!file) {
        throw SettingsError("the file cannot be opened");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

const EngineModel* FirmwareSettings::findModel(std::string_view name) const {
    const auto found = std::find_if(engineModels.begin(), engineModels.end(),
                                    [name](const EngineModel& model) { return model.name == name; });
    return found == engineModels.end() ? nullptr : &*found;
}

EngineSettings parseEngineSettings(std::string_view text) {
    const toml::table file = parseToml(text);
    EngineSettings settings;
    settings.jobIdentifier =
        hexBytesAt<std::tuple_size_v<decltype(settings.jobIdentifier)>>(file, "job.identifier");
    settings.firmware = firmwareIn(file);
    return settings;
}

void loadEngineSettings() {
    auto settings = std::make_shared<EngineSettings>();
    try {
        *settings = parseEngineSettings(readSettingsFile());
    } catch (const SettingsError& error) {
        VEK_FATAL("%s: %s", std::string(engineSettingsFile).c_str(), error.what());
    }
    install<EngineSettings>(std::move(settings));
}

std::shared_ptr<const EngineSettings> engineSettings() {
    auto settings = installed<EngineSettings>();
    return settings ? settings : std::make_shared<EngineSettings>();
}

}  // namespace vek::platform
