#include "core/settings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "core/server.h"
#include "vek/connector/status.h"
#include "vek/plon.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::string_view remType = "rem";
constexpr std::string_view methodType = "method";

constexpr std::string_view highVolumeModeKey = "ATTR_HIGH_VOLUME_MODE_ENABLED";
constexpr std::string_view minFillLevelKey = "ATTR_MIN_FILL_LEVEL_PERCENTAGE";
constexpr std::string_view maxFillHeightKey = "ATTR_MAX_FILL_HEIGHT_VALUE";
constexpr std::string_view shiftingOffsetKey = "setShiftingOffset";
constexpr std::string_view passwordKey = "zitra#Password";

constexpr const char* remTrue = "REM_TRUE";
constexpr const char* remFalse = "REM_FALSE";

bool contains(const std::string& key, std::string_view part) {
    return key.find(part) != std::string::npos;
}

/// The number that the text begins with, or 0; one beyond 32 bits becomes the nearest that fits.
std::int32_t numberIn(const std::string& text) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

/// Where the value of a "rem" key is stored. A fill limit has one place, however the key that names it is
/// spelled, and it is the one where the engine connector keeps it too.
std::string storedKey(const std::string& key) {
    for (const std::string_view limit : {minFillLevelKey, maxFillHeightKey}) {
        if (contains(key, limit)) {
            return std::string(limit);
        }
    }
    return key;
}

xtmi::SettingItems withoutPasswords(xtmi::SettingItems items) {
    for (auto& item : items) {
        if (contains(item.getKey(), passwordKey)) {
            item.setValue({});
        }
    }
    return items;
}

std::string readRem(const std::string& key) {
    if (contains(key, highVolumeModeKey)) {
        return isHighVolumeStackingModeActive() ? remTrue : remFalse;
    }
    return plon::read(storedKey(key));
}

void writeMethod(const std::string& key, const std::string& value) {
    // The password comes first: as a shifting offset it would be stored, and could be read back.
    if (contains(key, passwordKey)) {
        IXtmsHalvoConnector::getConnector()->status().setZitraPassword(numberIn(value));
    } else if (contains(key, shiftingOffsetKey)) {
        IXtmsHalvoConnector::getConnector()->status().setShiftingOffset(numberIn(value));
    } else {
        VEK_FATAL("Key '%s' not supported", key.c_str());
    }
}

}  // namespace

xtmi::SettingItems Settings::getSetting(const xtmi::SettingKeys& keys) {
    VEK_TRACE("[keys = %s]", xtmi::ToString(keys).c_str());
    xtmi::SettingItems items;
    for (const auto& key : keys) {
        const std::string type = plon::keyType(key);
        if (type == remType) {
            items.emplace_back(key, readRem(key));
        } else if (type == methodType) {
            // The shifting offset is the only one that can be read; it answers for all of them.
            items.emplace_back(
                key, std::to_string(IXtmsHalvoConnector::getConnector()->status().getShiftingOffset()));
        } else {
            VEK_FATAL("Key of type '%s' not supported", type.c_str());
            items.emplace_back();
        }
    }
    return items;
}

void Settings::setSetting(const xtmi::SettingItems& items) {
    VEK_TRACE("[items = %s]", xtmi::ToString(withoutPasswords(items)).c_str());
    for (const auto& item : items) {
        const std::string type = plon::keyType(item.getKey());
        if (type == remType) {
            writeRem(item.getKey(), item.getValue());
        } else if (type == methodType) {
            writeMethod(item.getKey(), item.getValue());
        } else {
            VEK_FATAL("Key of type '%s' not supported", type.c_str());
        }
    }
}

xtmi::PossibleValues Settings::getPossibleValues(const std::string& /*key*/) {
    VEK_TRACE("Not implemented");
    return {};
}

void Settings::writeRem(const std::string& key, const std::string& value) {
    if (contains(key, highVolumeModeKey)) {
        server_->setHighVolumeStackingModeIfPossible(value == remTrue);
        return;
    }
    const auto lock = server_->lockSharedSettings();
    const std::string stored = storedKey(key);
    if (!plon::write(stored, value)) {
        return;  // The store has reported it; the earlier value holds for all.
    }
    if (stored == minFillLevelKey) {
        server_->setMinFillLevelPercentage(numberIn(value));
    } else if (stored == maxFillHeightKey) {
        server_->setMaxFillHeightValue(numberIn(value));
    }
}

}  // namespace vek::dvcprx::xtms_halvo
