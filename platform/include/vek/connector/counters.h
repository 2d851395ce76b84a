#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vek/connector/connector.h"

namespace vek::dvcprx::xtms_halvo {

/// The part of the engine connector that reads and resets maintenance counters.
class ICounterConnector : public iface::IReference {
public:
    /// Told whether the engine has carried out a reset.
    using ResetCompletion = std::function<void(bool done)>;

    virtual std::int32_t getMaintenanceCounterValue(const std::u16string& name) = 0;
    virtual void setMaintenanceCounterValue(const std::u16string& name, std::int32_t value) = 0;
    virtual std::int32_t getUnitItemValue(const std::u16string& unit, const std::u16string& name) = 0;
    virtual void setUnitCounterValue(const std::u16string& unit, const std::u16string& name,
                                     std::int32_t value) = 0;

    virtual void resetPrimaryCleaningWebCounter(ResetCompletion completion) = 0;
    virtual void resetSecondaryCleaningWebCounter(ResetCompletion completion) = 0;
    virtual void resetLubricationCounter(ResetCompletion completion) = 0;
    virtual void resetFlipRingCounter(ResetCompletion completion, bool stackerOne) = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
