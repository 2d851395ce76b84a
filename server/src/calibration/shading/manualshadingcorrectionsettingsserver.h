#pragma once

#include <memory>

#include "engine/imanualshadingcorrectionserver.h"
#include "engine/imfpserver.h"
#include "skeleton/statemachine.h"
#include "vek/xtmi/manualshadingsettings.h"

namespace vek::dvcprx::xtms_halvo {

/// Turns its client's inquiry into a retrieve and an inquire on the engine side, and an update into an update
/// and a store, one request at a time.
class ManualShadingCorrectionSettingsServer final : public xtmi::IManualShadingCorrectionSettingsServer,
                                                    public mfpi::IManualShadingCorrectionClient,
                                                    public StateMachine {
public:
    static std::shared_ptr<ManualShadingCorrectionSettingsServer> create();
    explicit ManualShadingCorrectionSettingsServer(std::shared_ptr<ao::IActiveObject> activeObject);

    void registerManualShadingCorrectionSettingsClient(
        std::shared_ptr<xtmi::IManualShadingCorrectionSettingsClient> client) override;
    void unregisterManualShadingCorrectionSettingsClient() override;
    void inquireManualShadingCorrectionValues() override;
    void updateManualShadingCorrectionValues(const xtmi::ManualShadingCorrectionTable& values) override;

    void manualShadingCorrectionClientRegistered() override;
    void manualShadingCorrectionClientUnregistered() override;
    void manualShadingCorrectionValuesRetrieved() override;
    void failedToRetrieveManualShadingCorrectionValues() override;
    void manualShadingCorrectionValuesInquired(const xtmi::ManualShadingCorrectionTable& values) override;
    void failedToInquireManualShadingCorrectionValues() override;
    void manualShadingCorrectionValuesUpdated() override;
    void failedToUpdateManualShadingCorrectionValues() override;
    void manualShadingCorrectionValuesStored() override;
    void failedToStoreManualShadingCorrectionValues() override;

private:
    machine::Steps steps() override;
    machine::Effect keep(const xtmi::ManualShadingCorrectionTable& values);

    std::shared_ptr<xtmi::IManualShadingCorrectionSettingsClient> settingsClient_;
    std::shared_ptr<mfpi::IMfpServer> mfpServer_;
    std::shared_ptr<mfpi::IManualShadingCorrectionServer> mscServer_;
    /// What was last inquired, or last given for an update.
    xtmi::ManualShadingCorrectionTable mscValues_;
};

}  // namespace vek::dvcprx::xtms_halvo
