#pragma once

#include "vek/reference.h"

namespace vek::dvcprx::xtms_halvo {

/// The module's shutdown flag, which the engine connector reads and sets from any thread.
class IShutdown : public iface::IReference {
public:
    virtual bool isShutdown() = 0;
    /// Sets the flag for good and, every time, tells the engine connector.
    virtual void setShutdown() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
