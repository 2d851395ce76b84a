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
    VEK_FATAL_FROM(operation_.file, operation_.line, qualifiedName(), "Illegal event.");
}

void Event::trace(const char* phase) const {
    // The name is demangled only for a trace that is written: every event passes here three times.
    if (!::trace_enabled(2)) {
        return;
    }
    const std::string name = qualifiedName();
    VEK_TRACE_FROM(operation_.file, operation_.line, name, 2, "%s event \"%s\".", phase, name.c_str());
}

std::string Event::qualifiedName() const {
    return boost::core::demangle(server_->name()).append("::").append(operation_.function);
}

}  // namespace vek::dvcprx::xtms_halvo
