#include <charconv>

#include "builtins.h"
#include "storage.h"
#include "vek/persisti.h"
#include "vek/platform/services.h"

namespace vek::iface::persisti {
namespace {

using platform::Storage;

std::int32_t startValue(std::int32_t group, std::int32_t item) {
    constexpr std::int32_t calibrationGroup = 165;
    constexpr std::int32_t lastKselCalibrationSlot = 1183;
    constexpr std::int32_t gradationFeature = 1189;

    if (group == calibrationGroup && item == lastKselCalibrationSlot) {
        return -1;
    }
    return group == calibrationGroup && item == gradationFeature ? 1 : 0;
}

class ItemGroup final : public IItemGroup {
public:
    ItemGroup(std::shared_ptr<Storage> storage, std::string object, std::int32_t group)
        : storage_(std::move(storage)), object_(std::move(object)), group_(group) {}

    bool readBoolean(std::int32_t item) override { return readInteger(item) != 0; }
    bool writeBoolean(std::int32_t item, bool value) override { return writeInteger(item, value ? 1 : 0); }

    std::int32_t readInteger(std::int32_t item) override {
        std::int32_t value = startValue(group_, item);
        if (const auto text = storage_->read(keyOf(item))) {
            std::from_chars(text->data(), text->data() + text->size(), value);
        }
        return value;
    }

    bool writeInteger(std::int32_t item, std::int32_t value) override {
        return storage_->write(keyOf(item), std::to_string(value));
    }

private:
    std::string keyOf(std::int32_t item) const {
        return object_ + '/' + std::to_string(group_) + '/' + std::to_string(item);
    }

    const std::shared_ptr<Storage> storage_;
    const std::string object_;
    const std::int32_t group_;
};

class PersistentObject final : public IPersistentObject,
                               public IItemGroupContainer,
                               public std::enable_shared_from_this<PersistentObject> {
public:
    PersistentObject(std::shared_ptr<Storage> storage, std::string name)
        : storage_(std::move(storage)), name_(std::move(name)) {}

    std::shared_ptr<IItemGroupContainer> getItemGroups() override { return shared_from_this(); }

    std::shared_ptr<IItemGroup> openGroup(std::int32_t group) override {
        return std::make_shared<ItemGroup>(storage_, name_, group);
    }

private:
    const std::shared_ptr<Storage> storage_;
    const std::string name_;
};

class Persist final : public IPersist {
public:
    std::shared_ptr<IPersistentObject> openObject(const std::string& name) override {
        return std::make_shared<PersistentObject>(storage_, name);
    }

private:
    const std::shared_ptr<Storage> storage_ = std::make_shared<Storage>(R"(C:\vek\repro\data\persist.db)");
};

}  // namespace

std::shared_ptr<IPersist> IPersist::Connect() {
    return platform::required<IPersist>();
}

}  // namespace vek::iface::persisti

void vek::platform::installPersistentStore() {
    install<iface::persisti::IPersist>(std::make_shared<iface::persisti::Persist>());
}
