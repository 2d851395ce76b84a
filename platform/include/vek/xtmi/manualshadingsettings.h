#pragma once

#include <memory>

#include "vek/xtmi/manualshadingcorrectiontable.h"

namespace vek::iface::xtmi {

class IManualShadingCorrectionSettingsServer;

/// Called on the server's thread.
class IManualShadingCorrectionSettingsClient {
public:
    /// This is the client's only way to its server.
    virtual void manualShadingCorrectionSettingsClientRegistered(
        std::shared_ptr<IManualShadingCorrectionSettingsServer> server) = 0;
    virtual void manualShadingCorrectionSettingsClientUnregistered() = 0;
    virtual void manualShadingCorrectionValuesInquired(const ManualShadingCorrectionTable& values) = 0;
    virtual void failedToInquireManualShadingCorrectionValues() = 0;
    /// The engine has taken the values and stored them.
    virtual void manualShadingCorrectionValuesUpdated() = 0;
    virtual void failedToUpdateManualShadingCorrectionValues() = 0;
    virtual ~IManualShadingCorrectionSettingsClient() = default;
};

/// Reads and changes the engine's manual shading correction for one client.
///
/// Operations may be called from any thread and return at once. Each has to wait until the one before is
/// answered: a call out of turn gives a fatal entry and no answer. The server and its client are kept alive
/// until the client unregisters.
class IManualShadingCorrectionSettingsServer {
public:
    virtual void registerManualShadingCorrectionSettingsClient(
        std::shared_ptr<IManualShadingCorrectionSettingsClient> client) = 0;
    virtual void unregisterManualShadingCorrectionSettingsClient() = 0;
    virtual void inquireManualShadingCorrectionValues() = 0;
    /// Fails unless every row holds 13 values.
    virtual void updateManualShadingCorrectionValues(const ManualShadingCorrectionTable& values) = 0;
    virtual ~IManualShadingCorrectionSettingsServer() = default;
};

}  // namespace vek::iface::xtmi
