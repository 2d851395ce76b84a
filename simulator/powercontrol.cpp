#include "simulator/powercontrol.h"

namespace vek::simulator {

class PowerControl::Registration final : public Epci::IEnginePowerListener {
public:
    Registration(PowerControl& control, std::weak_ptr<Epci::IEnginePowerListenerClient> client)
        : control_(control), client_(std::move(client)) {}

    void unregister() override { control_.listeners.remove(client_.lock()); }
    void acknowledge() override { control_.responder_.record("power acknowledge"); }

private:
    PowerControl& control_;
    const std::weak_ptr<Epci::IEnginePowerListenerClient> client_;
};

std::shared_ptr<Epci::IEnginePowerListener> PowerControl::registerListener(
    const std::string& name, std::shared_ptr<Epci::IEnginePowerListenerClient> client) {
    responder_.record("power register " + name);
    listeners.add(client);
    return std::make_shared<Registration>(*this, client);
}

void PowerControl::report(Epci::EngineDevice device, Epci::EngineState state) {
    listeners.tell(&Epci::IEnginePowerListenerClient::engineStateChanged, device, state);
}

void PowerControl::powerUp() {
    using Epci::EngineState;
    for (const auto state :
         {EngineState::off, EngineState::booting, EngineState::warmingUp, EngineState::standby}) {
        report(Epci::EngineDevice::printer, state);
        report(Epci::EngineDevice::scanner, state);
    }
}

}  // namespace vek::simulator
