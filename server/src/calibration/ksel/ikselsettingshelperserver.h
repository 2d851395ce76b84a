#pragma once

#include "vek/reference.h"
#include "vek/xtmi/datetime.h"
#include "vek/xtmi/kselsettings.h"

namespace vek::iface::ksel_settings_serveri {

/// The clock and the persistent store, as a KSEL settings server needs them. Runs on its caller's thread.
class IKselSettingsHelperServer : public IReference {
public:
    /// Local time. Throws if the clock cannot tell it.
    virtual xtmi::DateTime getCurrentDateTime() = 0;
    /// What any helper has stored last, in this run or an earlier one.
    virtual xtmi::KselCalibrationState retrieveCalibrationStateFromPersist() = 0;
    /// A write that fails goes unnoticed.
    virtual void storeCalibrationStateInPersist(const xtmi::KselCalibrationState& state) = 0;
};

}  // namespace vek::iface::ksel_settings_serveri
