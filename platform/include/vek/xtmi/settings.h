#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vek::iface::xtmi {

class SettingItem {
public:
    SettingItem() = default;
    SettingItem(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& getKey() const { return key_; }
    const std::string& getValue() const { return value_; }
    void setKey(std::string key) { key_ = std::move(key); }
    void setValue(std::string value) { value_ = std::move(value); }

    bool operator==(const SettingItem&) const = default;

private:
    std::string key_;
    std::string value_;
};

using SettingKeys = std::vector<std::string>;
using SettingItems = std::vector<SettingItem>;
using PossibleValues = std::vector<std::string>;

std::string ToString(const SettingKeys& keys);
std::string ToString(const SettingItems& items);

/// Works on the caller's thread. A key that is not supported gives a fatal entry; the other keys of the same
/// call are still served. Writes from several threads reach the finishing clients in the order in which they
/// took effect.
class ISettings {
public:
    /// One item for each key, in order; an empty one for a key that is not supported.
    virtual SettingItems getSetting(const SettingKeys& keys) = 0;
    virtual void setSetting(const SettingItems& items) = 0;
    virtual PossibleValues getPossibleValues(const std::string& key) = 0;
    virtual ~ISettings() = default;
};

}  // namespace vek::iface::xtmi
