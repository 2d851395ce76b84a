#pragma once

#include <atomic>

#include "simulator/audience.h"
#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "vek/connector/status.h"
#include "xtms_halvo/iprinterstatusclient.h"
#include "xtms_halvo/iscannerstatusclient.h"
#include "xtms_halvo/listeners.h"

namespace vek::simulator {

/// The engine's status and settings. An event is raised by telling it to one of the audiences.
class Status final : public IStatusConnector {
public:
    Status(Responder& responder, Memory& memory);

    void registerPrinterStatusClient(const std::string& name,
                                     std::shared_ptr<IPrinterStatusClient> client) override;
    void registerScannerStatusClient(const std::string& name,
                                     std::shared_ptr<IScannerStatusClient> client) override;
    void addStackerEventListener(std::shared_ptr<IStackerEventListener> listener) override;
    void removeStackerEventListener(std::shared_ptr<IStackerEventListener> listener) override;
    void addEngineStateListener(std::shared_ptr<IEngineStateListener> listener) override;
    void removeEngineStateListener(std::shared_ptr<IEngineStateListener> listener) override;
    void addPrinterConfigurationEventListener(
        std::shared_ptr<IPrinterConfigurationEventListener> listener) override;
    void removePrinterConfigurationEventListener(
        std::shared_ptr<IPrinterConfigurationEventListener> listener) override;
    void registerTrayClient(std::shared_ptr<xtmi::ITrayClient> client) override;
    void unregisterTrayClient(std::shared_ptr<xtmi::ITrayClient> client) override;

    bool getEngineHighVolumeStackingMode() override;
    void setEngineHighVolumeStackingMode(bool on) override;
    std::int32_t readMaxFillHeight() override;
    bool storeMaxFillHeight(std::int32_t height) override;
    std::int32_t readMinFillLevelPercentage() override;
    bool storeMinFillLevelPercentage(std::int32_t percentage) override;
    std::int32_t getShiftingOffset() override;
    void setShiftingOffset(std::int32_t offset) override;
    void setEnginePartState(const std::string& name, const xtmi::PartStateInfo& info) override;

    void setZitraPassword(std::int32_t password) override;
    void endZitraMode() override;

    void passPrinterStatusRequest() override;
    void passConsumableRequest(std::int32_t request, std::shared_ptr<IReference> argument) override;
    void passConsumableCommand() override;
    void passFinishingRequest(std::int32_t request) override;

    bool hasZitraPassword(std::int32_t password) const { return zitraPassword_ == password; }

private:
    Responder& responder_;
    Memory& memory_;
    /// Not in `memory_`, which is a file.
    std::atomic<std::int32_t> zitraPassword_{0};

public:
    Audience<IPrinterStatusClient> printerClients{responder_};
    Audience<IScannerStatusClient> scannerClients{responder_};
    Audience<IStackerEventListener> stackerListeners{responder_};
    Audience<IEngineStateListener> engineStateListeners{responder_};
    Audience<IPrinterConfigurationEventListener> configurationListeners{responder_};
    Audience<xtmi::ITrayClient> trayClients{responder_};
};

}  // namespace vek::simulator
