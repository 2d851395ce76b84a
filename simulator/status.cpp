#include "simulator/status.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "vek/plon.h"

namespace vek::simulator {
namespace {

constexpr const char* highVolumeStacking = "high volume stacking";
constexpr const char* shiftingOffset = "shifting offset";

/// It lives in the controller's key/value store, where clients also write it as a setting.
struct FillLimit {
    const char* key;
    std::int32_t factoryValue;

    std::int32_t read() const {
        using Limits = std::numeric_limits<std::int32_t>;
        const long long number = std::strtoll(plon::read(key).c_str(), nullptr, 10);
        return static_cast<std::int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
    }

    bool store(std::int32_t value) const { return plon::write(key, std::to_string(value)); }
};

constexpr FillLimit maxFillHeight{"ATTR_MAX_FILL_HEIGHT_VALUE", 355};
constexpr FillLimit minFillLevel{"ATTR_MIN_FILL_LEVEL_PERCENTAGE", 20};

}  // namespace

Status::Status(Responder& responder, Memory& memory) : responder_(responder), memory_(memory) {
    for (const FillLimit& limit : {maxFillHeight, minFillLevel}) {
        if (plon::read(limit.key).empty()) {
            limit.store(limit.factoryValue);
        }
    }
}

void Status::registerPrinterStatusClient(const std::string& name,
                                         std::shared_ptr<IPrinterStatusClient> client) {
    responder_.record("status register printer client " + name);
    printerClients.add(std::move(client));
}

void Status::registerScannerStatusClient(const std::string& name,
                                         std::shared_ptr<IScannerStatusClient> client) {
    responder_.record("status register scanner client " + name);
    scannerClients.add(std::move(client));
}

void Status::addStackerEventListener(std::shared_ptr<IStackerEventListener> listener) {
    stackerListeners.add(std::move(listener));
}

void Status::removeStackerEventListener(std::shared_ptr<IStackerEventListener> listener) {
    stackerListeners.remove(listener);
}

void Status::addEngineStateListener(std::shared_ptr<IEngineStateListener> listener) {
    engineStateListeners.add(std::move(listener));
}

void Status::removeEngineStateListener(std::shared_ptr<IEngineStateListener> listener) {
    engineStateListeners.remove(listener);
}

void Status::addPrinterConfigurationEventListener(
    std::shared_ptr<IPrinterConfigurationEventListener> listener) {
    configurationListeners.add(std::move(listener));
}

void Status::removePrinterConfigurationEventListener(
    std::shared_ptr<IPrinterConfigurationEventListener> listener) {
    configurationListeners.remove(listener);
}

void Status::registerTrayClient(std::shared_ptr<xtmi::ITrayClient> client) {
    trayClients.add(std::move(client));
}

void Status::unregisterTrayClient(std::shared_ptr<xtmi::ITrayClient> client) {
    trayClients.remove(client);
}

bool Status::getEngineHighVolumeStackingMode() {
    return memory_.number(highVolumeStacking) != 0;
}

void Status::setEngineHighVolumeStackingMode(bool on) {
    responder_.record(on ? "status high volume stacking on" : "status high volume stacking off");
    memory_.setNumber(highVolumeStacking, on ? 1 : 0);
}

std::int32_t Status::readMaxFillHeight() {
    return maxFillHeight.read();
}

bool Status::storeMaxFillHeight(std::int32_t height) {
    return maxFillHeight.store(height);
}

std::int32_t Status::readMinFillLevelPercentage() {
    return minFillLevel.read();
}

bool Status::storeMinFillLevelPercentage(std::int32_t percentage) {
    return minFillLevel.store(percentage);
}

std::int32_t Status::getShiftingOffset() {
    return memory_.number(shiftingOffset);
}

void Status::setShiftingOffset(std::int32_t offset) {
    memory_.setNumber(shiftingOffset, offset);
}

void Status::setEnginePartState(const std::string& name, const xtmi::PartStateInfo& info) {
    printerClients.tell(&IPrinterStatusClient::partStateChanged, name, info);
}

void Status::setZitraPassword(std::int32_t password) {
    responder_.record("status zitra password");
    zitraPassword_ = password;
}

void Status::endZitraMode() {
    responder_.record("status end zitra mode");
}

void Status::passPrinterStatusRequest() {
    responder_.record("status pass printer request");
}

void Status::passConsumableRequest(std::int32_t request, std::shared_ptr<IReference> /*argument*/) {
    responder_.record("status pass consumable request " + std::to_string(request));
}

void Status::passConsumableCommand() {
    responder_.record("status pass consumable command");
}

void Status::passFinishingRequest(std::int32_t request) {
    responder_.record("status pass finishing request " + std::to_string(request));
}

}  // namespace vek::simulator
