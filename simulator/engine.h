#pragma once

#include <memory>

#include "simulator/responder.h"

namespace vek::simulator {

class Accessor;
class Calibration;
class Connector;
class Counters;
class Equipment;
class Firmware;
class Gradation;
class Ksel;
class Media;
class Memory;
class PowerConnector;
class PowerControl;
class Procedures;
class ServiceWork;
class Status;
class Vorn;
class Zarp;

/// A print engine behind the platform's engine interfaces. It is installed in the platform for as long as it
/// exists, and needs a `platform::Controller` that outlives it. Each part has a header of its own.
class Engine {
public:
    Engine();
    /// Answers what is held back, stops all active objects, and lets go of all that the module has handed it.
    /// The module must not be used afterwards.
    ~Engine();

    Responder& responder();
    Memory& memory();
    Connector& connector();
    PowerControl& power();
    Status& status();
    Calibration& calibration();
    Media& media();
    Ksel& ksel();
    Gradation& gradation();
    Counters& counters();
    Vorn& vorn();
    Accessor& accessor();
    Equipment& equipment();
    Procedures& procedures();
    ServiceWork& serviceWork();
    Zarp& zarp();
    Firmware& firmware();
    PowerConnector& powerConnector();

private:
    struct Parts;
    const std::unique_ptr<Parts> parts_;
};

}  // namespace vek::simulator
