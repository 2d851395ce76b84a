#pragma once

#include "simulator/audience.h"
#include "simulator/namespaces.h"
#include "vek/epci.h"

namespace vek::simulator {

class PowerControl final : public Epci::IEnginePowerControlManager {
public:
    explicit PowerControl(Responder& responder) : listeners(responder), responder_(responder) {}

    std::shared_ptr<Epci::IEnginePowerListener> registerListener(
        const std::string& name, std::shared_ptr<Epci::IEnginePowerListenerClient> client) override;

    void report(Epci::EngineDevice device, Epci::EngineState state);
    /// Takes the printer and the scanner from off to standby.
    void powerUp();

    Audience<Epci::IEnginePowerListenerClient> listeners;

private:
    class Registration;

    Responder& responder_;
};

}  // namespace vek::simulator
