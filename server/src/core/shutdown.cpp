#include "core/shutdown.h"

#include "vek/connector/connector.h"

namespace vek::dvcprx::xtms_halvo {

bool Shutdown::isShutdown() {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return flag_.get();
}

void Shutdown::setShutdown() {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    flag_.get() = true;
    IXtmsHalvoConnector::getConnector()->notifyShutdown();
}

}  // namespace vek::dvcprx::xtms_halvo
