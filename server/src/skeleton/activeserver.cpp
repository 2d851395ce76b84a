#include "skeleton/activeserver.h"

#include <boost/core/demangle.hpp>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {

std::shared_ptr<ao::IActiveObject> createActiveObject(const std::string& name) {
    return ao::IObjectFactory::GetObjectFactory()->createActiveObject(name);
}

std::string className(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

void Event::reportIllegal() const {
    VEK_FATAL_FOR(qualified(operation_), "Illegal event.");
}

void Event::trace(const char* phase) const {
    VEK_TRACE_FOR(qualified("schedule"), 2, "%s event \"%s\".", phase, qualified(operation_).c_str());
}

std::string Event::qualified(std::string_view member) const {
    return boost::core::demangle(server_->name()).append("::").append(member);
}

}  // namespace vek::dvcprx::xtms_halvo
