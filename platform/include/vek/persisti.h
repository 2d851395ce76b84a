#pragma once

/// The persistent store: numbered items in numbered groups of named objects, lasting across runs.

#include <cstdint>
#include <memory>
#include <string>

#include "vek/reference.h"

namespace vek::iface::persisti {

/// Safe from any thread. An item that was never written, or cannot be read, yields its start value: the one
/// that the store defines for it, else 0 or false. A write answers whether the value is on the disk.
class IItemGroup : public IReference {
public:
    virtual bool readBoolean(std::int32_t item) = 0;
    virtual std::int32_t readInteger(std::int32_t item) = 0;
    virtual bool writeBoolean(std::int32_t item, bool value) = 0;
    virtual bool writeInteger(std::int32_t item, std::int32_t value) = 0;
};

class IItemGroupContainer : public IReference {
public:
    virtual std::shared_ptr<IItemGroup> openGroup(std::int32_t group) = 0;
};

class IPersistentObject : public IReference {
public:
    virtual std::shared_ptr<IItemGroupContainer> getItemGroups() = 0;
};

class IPersist : public IReference {
public:
    static std::shared_ptr<IPersist> Connect();

    virtual std::shared_ptr<IPersistentObject> openObject(const std::string& name) = 0;
};

}  // namespace vek::iface::persisti
