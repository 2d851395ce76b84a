// Restarting the engine, and following it on its console until the upgrade cycle ends.

#include "service/service.h"
#include "vek/connector/firmware.h"
#include "vorn/bootrom/code/src/bootrom.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using xtmi::ProgressIndicator;
using xtmi::SwdlState;

/// What the engine reports when it has started up.
constexpr std::int32_t engineStarted = 1;

ProgressIndicator fileStateOf(const vorn::Bootrom::Message& message) {
    if (message.succeeded) {
        return ProgressIndicator::succeeded;
    }
    return message.failed ? ProgressIndicator::failed : ProgressIndicator::inProgress;
}

}  // namespace

void Service::restartEngine() {
    dispatch([this](InnerData& data) {
        if (data.upgrade.isBusy()) {
            reportSwdlState(SwdlState::restarting);
        }
        IXtmsHalvoConnector::getConnector()->firmware().restartEngine();
    });
}

void Service::resetEngine() {
    dispatch([](InnerData& data) {
        IXtmsHalvoConnector::getConnector()->firmware().resetEngine();
        data.upgrade.engineReset();
    });
}

void Service::consoleTextReceived(std::string text) {
    dispatch([this, text = std::move(text)](InnerData& data) {
        reportRawText(text);

        UpgradeData& upgrade = data.upgrade;
        for (const auto& message : vorn::Bootrom::parse(text)) {
            switch (message.type) {
                case vorn::MessageType_BootromError:
                    upgrade.noteBootromError();
                    if (upgrade.isBusy()) {
                        upgrade.endCycle();
                        tellSwdlState();
                    }
                    setDownloadMode(DownloadMode::safe);
                    break;
                case vorn::MessageType_DownloadModeOrange:
                case vorn::MessageType_DownloadMode:
                    checkEngineModeAndStartFirmwareUpgradeIfRequired();
                    break;
                case vorn::MessageType_DownloadShell:
                case vorn::MessageType_WritingBootrom:
                    reportSwdlState(SwdlState::installing);
                    break;
                case vorn::MessageType_FileProgress:
                    if (upgrade.isInstalling()) {
                        reportSwdlState(SwdlState::installing, message.submatches.front(),
                                        fileStateOf(message));
                    }
                    break;
                case vorn::MessageType_Rebooting:
                    if (upgrade.isBusy()) {
                        reportSwdlState(SwdlState::restarting);
                    }
                    break;
                case vorn::MessageType_RequestRebootViaResetKey:
                    reportSwdlState(SwdlState::awaitingResetKey);
                    break;
                case vorn::MessageType_RequestRebootViaPowerSwitch:
                    reportSwdlState(SwdlState::awaitingPowerSwitch);
                    break;
                default:
                    break;
            }
        }
    });
}

void Service::engineStateReported(std::int32_t state) {
    post([this, state](InnerData& data) {
        if (state == engineStarted && data.upgrade.isPastPreparation()) {
            endUpgradeCycle();
        }
    });
}

void Service::engineMessageReported(std::int32_t /*code*/, const std::string& /*text*/) {
    post([this](InnerData& /*data*/) { endUpgradeCycleIfBusy(); });
}

void Service::engineResetReported() {
    post([this](InnerData& data) {
        const bool busy = data.upgrade.isBusy();
        data.upgrade.engineReset();
        if (busy) {
            endUpgradeCycle();
        }
    });
}

void Service::enginePowerCycleReported() {
    post([this](InnerData& data) {
        if (data.upgrade.awaitsPowerSwitch()) {
            endUpgradeCycle();
        }
    });
}

void Service::endUpgradeCycleIfBusy() {
    if (inner_.get().upgrade.isBusy()) {
        endUpgradeCycle();
    }
}

void Service::endUpgradeCycle() {
    inner_.get().upgrade.endCycle();
    tellSwdlState();
    reportRawText("KORVAlight: Upgrade cycle finished");
}

}  // namespace vek::dvcprx::xtms_halvo
