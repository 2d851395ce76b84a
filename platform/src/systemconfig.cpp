#include "vek/systemconfig.h"

#include "builtins.h"
#include "vek/platform/services.h"

namespace vek::iface::systemconfig {
namespace {

class SystemConfig final : public ISystemConfig,
                           public IEntry,
                           public std::enable_shared_from_this<SystemConfig> {
public:
    explicit SystemConfig(DeviceDescription device) : device_(std::move(device)) {}

    void reserved1() override {}
    std::shared_ptr<IEntry> getEntry(const std::string& /*component*/) override { return shared_from_this(); }

    DeviceDescription getDeviceDescription() override { return device_; }
    void reserved2() override {}
    void release() override {}

private:
    const DeviceDescription device_;
};

DeviceDescription sampleDevice() {
    return {{
        {"Engine", false, {{"WasteToner"}}, {0, 1, 2, 3}},
        {"StackerStaplerAM", false, {{"StapleWaste"}}, {5}},
        {"Stacker1", true, {}, {}},
    }};
}

}  // namespace

std::shared_ptr<ISystemConfig> ISystemConfig::Connect() {
    return platform::installed<ISystemConfig>();
}

std::shared_ptr<ISystemConfig> makeSystemConfig(DeviceDescription device) {
    return std::make_shared<SystemConfig>(std::move(device));
}

}  // namespace vek::iface::systemconfig

void vek::platform::installSystemConfig() {
    namespace systemconfig = iface::systemconfig;
    install<systemconfig::ISystemConfig>(systemconfig::makeSystemConfig(systemconfig::sampleDevice()));
}
