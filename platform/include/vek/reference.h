#pragma once

namespace vek::iface {

/// Base of the interfaces whose destructor is their first slot. Interfaces are passed and held as shared
/// pointers.
///
/// The order of an interface's virtual operations is part of its contract. A slot whose meaning is not known
/// is named `reservedN`, N being its place among the operations, counted from 1 without the destructor.
class IReference {
public:
    virtual ~IReference() = default;
};

}  // namespace vek::iface
