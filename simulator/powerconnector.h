#pragma once

#include <memory>

#include "simulator/connector.h"
#include "simulator/responder.h"
#include "vek/epchalvo.h"

namespace vek::simulator {

/// The engine power connector. It decides nothing by itself: it passes on its owner's requests for a firmware
/// upgrade, and records the module's notices under the lines named here.
class PowerConnector final : public dvcprx::epc_halvo::IConnector,
                             public dvcprx::epc_halvo::IFirmwareUpgradeControl {
public:
    static constexpr const char* noticePrefix = "upgrade ";
    static constexpr const char* required = "upgrade required";
    static constexpr const char* notRequired = "upgrade not required";
    static constexpr const char* abandoned = "upgrade abandoned";

    PowerConnector(Responder& responder, Connector& connector)
        : responder_(responder), connector_(connector) {}

    IFirmwareUpgradeControl& firmwareUpgradeControl() override { return *this; }
    void upgradeRequired(bool yes) override { responder_.record(yes ? required : notRequired); }
    void upgradeAbandoned() override { responder_.record(abandoned); }

    // The module must have registered.
    void checkUpgradeRequired();
    void startUpgrade();
    void stopUpgrade();

private:
    Responder& responder_;
    Connector& connector_;
};

}  // namespace vek::simulator
