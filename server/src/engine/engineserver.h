#pragma once

#include <cstdint>
#include <memory>

#include "engine/iengineserver.h"
#include "engine/vornserver.h"
#include "vek/accessori.h"

namespace vek::dvcprx::xtms_halvo {

/// Holds a session on each of the engine's two channels, and tells its client what they report.
class EngineServer final : public mfpi::IEngineServer, public VornServer<EngineServer, mfpi::IEngineClient> {
public:
    using VornServer::VornServer;

    void registerEngineClient(std::shared_ptr<mfpi::IEngineClient> client) override;
    void unregisterEngineClient() override;
    void inquireScannerInfo() override;
    void inquireSensorInfo() override;
    void inquireSensorOperational() override;
    void abortProcedure() override;

private:
    class AccessorSessionClient;
    class VornSessionClient;

    struct InnerData {
        std::shared_ptr<accessori::ISession> accessorSession;
    };

    void openSessions() override;
    void closeSessions() override;

    // Called by the channels, on their threads.
    void connected();
    void prepareForDisconnect(std::shared_ptr<accessori::IConfirmation> handle);
    void connected(std::int32_t unused);
    void disconnected();

    void scannerEvent(std::shared_ptr<vorni::IMessage> event);
    void sensorEvent(std::shared_ptr<vorni::IMessage> event);
    void sensorOperationalEvent(std::shared_ptr<vorni::IMessage> event);
    void adjustEvent(std::shared_ptr<vorni::IMessage> event);

    void scannerInfoInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply);
    void sensorInfoInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply);
    void sensorOperationalInquiredOnVorn(std::shared_ptr<vorni::IMessage> reply);
    void failedToInquireScannerInfoOnVorn();
    void failedToInquireSensorInfoOnVorn();
    void failedToInquireSensorOperationalOnVorn();
    void abortingProcedure();
    void failedToAbortProcedure();

    ao::Inner<InnerData> inner_{activeObject()};
};

}  // namespace vek::dvcprx::xtms_halvo
