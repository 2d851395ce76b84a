#pragma once

/// The objects behind the platform's `Connect()` functions. The host, or a test, installs one for each
/// interface; `Connect()` returns it, or an empty pointer if there is none. For a service that the module
/// cannot do without, it writes a fatal entry that names the interface before it returns the empty pointer.
/// Safe from any thread.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vek::platform {

namespace detail {
void install(std::string_view interface, std::shared_ptr<void> service);
std::shared_ptr<void> installed(std::string_view interface);
void reportMissing(std::string_view interface);
}  // namespace detail

/// Replaces the service behind `Interface`; an empty pointer removes it.
template <class Interface>
void install(std::type_identity_t<std::shared_ptr<Interface>> service) {
    detail::install(typeid(Interface).name(), std::move(service));
}

template <class Interface>
std::shared_ptr<Interface> installed() {
    return std::static_pointer_cast<Interface>(detail::installed(typeid(Interface).name()));
}

/// As `installed`, for a service that its user cannot do without.
template <class Interface>
std::shared_ptr<Interface> required() {
    auto service = installed<Interface>();
    if (!service) {
        detail::reportMissing(typeid(Interface).name());
    }
    return service;
}

void uninstallAll();

}  // namespace vek::platform
