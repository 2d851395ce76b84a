#pragma once

/// How a KSEL settings server hears of the work that clients have performed. Safe from any thread.

#include <cstdint>
#include <memory>

#include "vek/reference.h"

namespace vek::iface::ksel_settings_serveri {

class IKselPerformedClient : public IReference {
public:
    /// The server has lost its settings client, and wants no further reports.
    virtual void releaseKselPerformedServer() = 0;
};

class IKselPerformedServer : public IReference {
public:
    /// Comes before the settings client's registration. The client is kept until it is told to release.
    virtual void registerKselPerformedClient(std::shared_ptr<IKselPerformedClient> client) = 0;
    virtual void kselRegistrationPerformed(std::int32_t slotIndex) = 0;
    virtual void kselCalibrationPerformed(std::int32_t slotIndex) = 0;
};

}  // namespace vek::iface::ksel_settings_serveri
