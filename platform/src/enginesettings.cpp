#include "vek/platform/enginesettings.h"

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

toml::table parseToml(std::string_view text) {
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

EngineSettings parseEngineSettings(std::string_view text) {
    const toml::table file = parseToml(text);
    EngineSettings settings;
    settings.jobIdentifier =
        hexBytesAt<std::tuple_size_v<decltype(settings.jobIdentifier)>>(file, "job.identifier");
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
