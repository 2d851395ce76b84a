#pragma once

#include <memory>
#include <string>

#include "skeleton/namespaces.h"
#include "vek/xtmi/settings.h"

namespace vek::dvcprx::xtms_halvo {

class Server;

/// Reads and writes settings, each where it lives: in the key/value store or in the engine.
class Settings final : public xtmi::ISettings {
public:
    explicit Settings(std::shared_ptr<Server> server) : server_(std::move(server)) {}

    xtmi::SettingItems getSetting(const xtmi::SettingKeys& keys) override;
    void setSetting(const xtmi::SettingItems& items) override;
    xtmi::PossibleValues getPossibleValues(const std::string& key) override;

private:
    void writeRem(const std::string& key, const std::string& value);

    const std::shared_ptr<Server> server_;
};

}  // namespace vek::dvcprx::xtms_halvo
