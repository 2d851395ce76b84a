#pragma once

#include <memory>

#include "engine/imanualshadingcorrectionserver.h"
#include "engine/vornserver.h"

namespace vek::dvcprx::xtms_halvo {

class ManualShadingCorrectionServer final
    : public mfpi::IManualShadingCorrectionServer,
      public VornServer<ManualShadingCorrectionServer, mfpi::IManualShadingCorrectionClient> {
public:
    using VornServer::VornServer;

    void registerManualShadingCorrectionClient(std::shared_ptr<Client> client) override;
    void unregisterManualShadingCorrectionClient() override;
    void retrieveManualShadingCorrectionValues() override;
    void inquireManualShadingCorrectionValues() override;
    void updateManualShadingCorrectionValues(const xtmi::ManualShadingCorrectionTable& values) override;
    void storeManualShadingCorrectionValues() override;

private:
    // Called by the channel, on its thread.
    void vornManualShadingCorrectionValuesRetrieved();
    void vornFailedToRetrieveManualShadingCorrectionValues();
    void vornManualShadingCorrectionValuesInquired(std::shared_ptr<vorni::IMessage> reply);
    void vornFailedToInquireManualShadingCorrectionValues();
    void vornManualShadingCorrectionValuesUpdated();
    void vornFailedToUpdateManualShadingCorrectionValues();
    void vornManualShadingCorrectionValuesStored();
    void vornFailedToStoreManualShadingCorrectionValues();
};

}  // namespace vek::dvcprx::xtms_halvo
