#pragma once

#include <map>
#include <memory>
#include <optional>

#include "skeleton/iclientcontainer.h"
#include "skeleton/workposter.h"
#include "vek/ao.h"
#include "vek/xtmi/scannerstatus.h"
#include "xtms_halvo/iscannerstatusclient.h"

namespace vek::dvcprx::xtms_halvo {

class ServerSession;

/// Passes the scanner's status on to one client, leaving out what the client knows already. It works on the
/// thread that reports, and never holds the lock while it calls the client. What the client throws is a fatal
/// entry on "XTMS Server".
class ScannerStatusServer final : public std::enable_shared_from_this<ScannerStatusServer>,
                                  public WorkPoster<ScannerStatusServer>,
                                  public IScannerStatusClient,
                                  public IClientContainer,
                                  public xtmi::IScannerStatusServer,
                                  public xtmi::ICounterServer {
public:
    ScannerStatusServer(std::shared_ptr<xtmi::IScannerStatusServerClient> client,
                        std::shared_ptr<ao::IActiveObject> activeObject,
                        std::shared_ptr<ServerSession> session);

    // IScannerStatusClient
    void scanMediaInfoChanged(xtmi::ScanMediaInfo info) override;
    void adfCoverStateChanged(xtmi::AdfCoverState state) override;

    // IClientContainer
    void connect() override {}
    void releaseClients(std::function<void()> done) override;
    void printerEngineStateChanged(xtmi::PrintEngineState) override {}
    void scannerEngineStateChanged(xtmi::ScanEngineState state) override;

    // xtmi::IScannerStatusServer
    void reserved1(std::int32_t) override {}

    // xtmi::ICounterServer
    void reserved1(std::int32_t, std::shared_ptr<IReference>) override {}
    void reserved2() override {}
    xtmi::CombinedCounters getCombinedCounters() override;
    void reserved4(std::int32_t, std::int32_t) override {}
    void reserved5(std::int32_t) override {}
    std::vector<xtmi::HalvoCounterMapping> reserved6() override { return {}; }
    std::vector<xtmi::HalvoTotalCounter> getHalvoTotalCounters() override;

    void sendInitialUpdates();

private:
    friend WorkPoster<ScannerStatusServer>;

    struct OuterData {
        xtmi::CombinedCounters combinedCounters{};
        std::shared_ptr<xtmi::IScannerStatusServerClient> client;
        /// What was last passed on.
        std::map<xtmi::ScanMediaLocation, xtmi::ScanMediaInfo> scanMedia{};
        std::optional<xtmi::ScanEngineState> engineState{};
    };

    /// Runs `record` under the lock. Returns the client if `record` says that there is news for it.
    template <class Record>
    std::shared_ptr<xtmi::IScannerStatusServerClient> clientIfNew(Record record);

    const std::shared_ptr<ServerSession> session_;
    const std::shared_ptr<ao::IActiveObject> activeObject_;
    ao::Outer<OuterData> outer_;
};

}  // namespace vek::dvcprx::xtms_halvo
