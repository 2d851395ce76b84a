#pragma once

#include <memory>

#include "calibration/ksel/ikselsettingshelperserver.h"
#include "skeleton/namespaces.h"
#include "vek/persisti.h"

namespace vek::dvcprx::xtms_halvo {

class KselSettingsHelperServer final : public ksel_settings_serveri::IKselSettingsHelperServer {
public:
    /// Opens the persistent store.
    static std::shared_ptr<KselSettingsHelperServer> create();
    KselSettingsHelperServer();

    xtmi::DateTime getCurrentDateTime() override;
    xtmi::KselCalibrationState retrieveCalibrationStateFromPersist() override;
    void storeCalibrationStateInPersist(const xtmi::KselCalibrationState& state) override;

private:
    const std::shared_ptr<persisti::IPersistentObject> object_;
    const std::shared_ptr<persisti::IItemGroup> group_;
};

}  // namespace vek::dvcprx::xtms_halvo
