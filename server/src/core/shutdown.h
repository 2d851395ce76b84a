#pragma once

#include <memory>

#include "skeleton/activeserver.h"
#include "xtms_halvo/ishutdown.h"

namespace vek::dvcprx::xtms_halvo {

class Shutdown final : public IShutdown {
public:
    bool isShutdown() override;
    void setShutdown() override;

private:
    /// Serves as the flag's lock; nothing is posted to it.
    const std::shared_ptr<ao::IActiveObject> activeObject_ = createActiveObject("XTMS Server Shutdown");
    ao::Outer<bool> flag_{activeObject_, false};
};

}  // namespace vek::dvcprx::xtms_halvo
