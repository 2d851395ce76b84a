#pragma once

/// How a gradation settings server hears of the work that clients have performed. Safe from any thread.

#include <cstdint>
#include <memory>

#include "vek/reference.h"

namespace vek::iface::auto_gradation_adjustment_settings_serveri {

class IAutoGradationAdjustmentPerformedClient : public IReference {
public:
    /// The server has lost its settings client, and wants no further reports.
    virtual void releaseAutoGradationAdjustmentPerformedServer() = 0;
};

class IAutoGradationAdjustmentPerformedServer : public IReference {
public:
    /// Comes before the settings client's registration. The client is kept until it is told to release.
    virtual void registerAutoGradationAdjustmentPerformedClient(
        std::shared_ptr<IAutoGradationAdjustmentPerformedClient> client) = 0;
    virtual void autoGradationAdjustmentRegistrationPerformed(std::int32_t slotIndex) = 0;
    virtual void autoGradationAdjustmentCalibrationPerformed() = 0;
};

}  // namespace vek::iface::auto_gradation_adjustment_settings_serveri
