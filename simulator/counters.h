/*
 * Declares counters that hold no values themselves: reads and writes go to the engine's memory,
 * and the responder records the writes and decides how resets end.
 */
#pragma once

#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/connector/counters.h"

namespace vek::simulator {

/// The engine's maintenance counters. A counter that was never written reads as 0.
class Counters final : public ICounterConnector {
public:
    Counters(Responder& responder, Memory& memory) : responder_(responder), memory_(memory) {}

    // Equivalent to `getUnitItemValue` with the unit "process".
    std::int32_t getMaintenanceCounterValue(const std::u16string& name) override;
    void setMaintenanceCounterValue(const std::u16string& name, std::int32_t value) override;
    std::int32_t getUnitItemValue(const std::u16string& unit, const std::u16string& name) override;
    void setUnitCounterValue(const std::u16string& unit, const std::u16string& name,
                             std::int32_t value) override;

    // The completion gets true if the counter was set to 0 and false if the reset was made to
    // fail; this holds for the four resets.
    void resetPrimaryCleaningWebCounter(ResetCompletion completion) override;
    void resetSecondaryCleaningWebCounter(ResetCompletion completion) override;
    void resetLubricationCounter(ResetCompletion completion) override;
    void resetFlipRingCounter(ResetCompletion completion, bool stackerOne) override;

private:
    void reset(const std::u16string& unit, const std::u16string& name, ResetCompletion completion);

    // Both are borrowed and must outlive this object and its pending answers.
    Responder& responder_;
    Memory& memory_;
};

}  // namespace vek::simulator
