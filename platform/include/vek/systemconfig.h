#pragma once

/// The system configuration: what the device is made of. Safe from any thread.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vek/reference.h"

namespace vek::iface::systemconfig {

struct WasteContainer {
    std::string name;
};

/// The print engine, or one of the units attached to it.
struct Item {
    std::string name;
    bool supportsHighVolumeStacking = false;
    std::vector<WasteContainer> wasteContainers;
    std::vector<std::int32_t> consumableKinds;
};

struct DeviceDescription {
    std::vector<Item> items;

    bool supportsHighVolumeStacking() const {
        return std::any_of(items.begin(), items.end(),
                           [](const Item& item) { return item.supportsHighVolumeStacking; });
    }
};

/// One component's view of the configuration.
class IEntry : public IReference {
public:
    virtual DeviceDescription getDeviceDescription() = 0;
    virtual void reserved2() = 0;
    /// Ends the component's use of the entry.
    virtual void release() = 0;
};

class ISystemConfig : public IReference {
public:
    static std::shared_ptr<ISystemConfig> Connect();

    virtual void reserved1() = 0;
    virtual std::shared_ptr<IEntry> getEntry(const std::string& component) = 0;
};

/// A system configuration that gives every component this description.
std::shared_ptr<ISystemConfig> makeSystemConfig(DeviceDescription device);

}  // namespace vek::iface::systemconfig
