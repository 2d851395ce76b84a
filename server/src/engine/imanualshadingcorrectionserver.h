#pragma once

#include <memory>

#include "vek/reference.h"
#include "vek/xtmi/manualshadingcorrectiontable.h"

namespace vek::iface::mfpi {

/// Called on the server's thread.
class IManualShadingCorrectionClient : public IReference {
public:
    virtual void manualShadingCorrectionClientRegistered() = 0;
    virtual void manualShadingCorrectionClientUnregistered() = 0;
    virtual void manualShadingCorrectionValuesRetrieved() = 0;
    virtual void failedToRetrieveManualShadingCorrectionValues() = 0;
    virtual void manualShadingCorrectionValuesInquired(const xtmi::ManualShadingCorrectionTable& values) = 0;
    virtual void failedToInquireManualShadingCorrectionValues() = 0;
    virtual void manualShadingCorrectionValuesUpdated() = 0;
    virtual void failedToUpdateManualShadingCorrectionValues() = 0;
    virtual void manualShadingCorrectionValuesStored() = 0;
    virtual void failedToStoreManualShadingCorrectionValues() = 0;
};

/// The engine's manual shading correction, for one client. It is read by a retrieve and then an inquire, and
/// changed by an update and then a store.
///
/// Every operation may be called from any thread and returns at once. A request ends in one result or one
/// failure, unless the client unregisters first; without a client it is dropped.
class IManualShadingCorrectionServer : public IReference {
public:
    virtual void registerManualShadingCorrectionClient(
        std::shared_ptr<IManualShadingCorrectionClient> client) = 0;
    virtual void unregisterManualShadingCorrectionClient() = 0;
    virtual void retrieveManualShadingCorrectionValues() = 0;
    virtual void inquireManualShadingCorrectionValues() = 0;
    /// Fails, and sends nothing, unless every row holds 13 values.
    virtual void updateManualShadingCorrectionValues(const xtmi::ManualShadingCorrectionTable& values) = 0;
    virtual void storeManualShadingCorrectionValues() = 0;
};

}  // namespace vek::iface::mfpi
