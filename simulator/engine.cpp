/*
 * Builds the parts of the engine, connects them with each other, and installs six of them in the
 * platform. The parts sit in one structure whose declaration order is also the order of
 * construction, and the reverse of it is the order of destruction. The engine installs them only
 * when all exist. On the way out it drains the pending work, stops the active objects and
 * uninstalls the interfaces before any part is destroyed.
 */
#include "simulator/engine.h"

#include <vector>

#include "simulator/accessor.h"
#include "simulator/calibration.h"
#include "simulator/connector.h"
#include "simulator/counters.h"
#include "simulator/equipment.h"
#include "simulator/firmware.h"
#include "simulator/gradation.h"
#include "simulator/ksel.h"
#include "simulator/manualshading.h"
#include "simulator/media.h"
#include "simulator/memory.h"
#include "simulator/powerconnector.h"
#include "simulator/powercontrol.h"
#include "simulator/procedures.h"
#include "simulator/registration.h"
#include "simulator/servicework.h"
#include "simulator/status.h"
#include "simulator/vorn.h"
#include "simulator/zarp.h"
#include "vek/platform/services.h"
#include "vek/platform/workers.h"

namespace vek::simulator {

// A member may take references only to members declared above it, since those are built earlier
// and destroyed later. Moving a line can break that.
struct Engine::Parts {
    // The body runs after all members are built, so both arguments are complete here. `engine` is
    // not: its `parts_` is still unset, and the connector may only store the reference.
    explicit Parts(Engine& engine) : connector(engine) { addRegistrationJobs(procedures, equipment); }

    /// Puts `part` behind `Interface` until the engine goes.
    template <class Interface>
    void install(Interface& part) {
        // A shared pointer with an empty owner: it points to the part but never deletes it. The
        // part belongs to this structure.
        platform::install<Interface>({std::shared_ptr<void>(), &part});
        // Without captures the lambda converts to a plain function pointer, with one function for
        // each interface.
        uninstallers.push_back([] { platform::install<Interface>(nullptr); });
    }

    std::vector<void (*)()> uninstallers;

    Responder responder;
    Memory memory;
    PowerControl power{responder};
    Status status{responder, memory};
    Media media{responder, memory};
    Counters counters{responder, memory};
    Vorn vorn{responder};
    Accessor accessor{responder};
    Equipment equipment{vorn};
    Procedures procedures{responder, vorn};
    Ksel ksel{vorn, procedures, equipment, media, memory};
    Gradation gradation{vorn, procedures, equipment, media, memory};
    ManualShading manualShading{vorn, memory};
    ServiceWork serviceWork{responder, memory};
    Zarp zarp{responder};
    Firmware firmware{responder, memory, status, zarp};

    // After the parts above, so that the module's objects that it holds go while those still stand.
    Connector connector;
    // Takes the connector, so it has to come after it.
    Calibration calibration{responder, memory, accessor, connector};
    PowerConnector powerConnector{responder, connector};
};

// `parts_` is set before the first install, so whoever finds the connector in the platform can
// already reach the parts through it.
Engine::Engine() : parts_(std::make_unique<Parts>(*this)) {
    parts_->install<IXtmsHalvoConnector>(parts_->connector);
    parts_->install<Epci::IEnginePowerControlManager>(parts_->power);
    parts_->install<vorni::IVorn>(parts_->vorn);
    parts_->install<accessori::IAccessor>(parts_->accessor);
    parts_->install<zarpi::IZarp>(parts_->zarp);
    parts_->install<dvcprx::epc_halvo::IConnector>(parts_->powerConnector);
}

Engine::~Engine() {
    // Replaced first, so that the earlier policy does not govern the answers given while draining.
    responder().setPolicy({});
    do {
        platform::waitUntilIdle();
    } while (responder().releaseHeld());
    // Comes after the loop, because the released answers may still need the active objects to run.
    // Released work can also lead to new held requests, which is why the loop waits again after
    // each release.
    platform::stopActiveObjects();

    // The platform's pointers do not own the parts, so they must be cleared before `parts_` is
    // destroyed, which happens after this body.
    for (const auto uninstall : parts_->uninstallers) {
        uninstall();
    }
}

Responder& Engine::responder() {
    return parts_->responder;
}

Memory& Engine::memory() {
    return parts_->memory;
}

Connector& Engine::connector() {
    return parts_->connector;
}

PowerControl& Engine::power() {
    return parts_->power;
}

Status& Engine::status() {
    return parts_->status;
}

Calibration& Engine::calibration() {
    return parts_->calibration;
}

Media& Engine::media() {
    return parts_->media;
}

ServiceWork& Engine::serviceWork() {
    return parts_->serviceWork;
}

Zarp& Engine::zarp() {
    return parts_->zarp;
}

Firmware& Engine::firmware() {
    return parts_->firmware;
}

PowerConnector& Engine::powerConnector() {
    return parts_->powerConnector;
}

Ksel& Engine::ksel() {
    return parts_->ksel;
}

Gradation& Engine::gradation() {
    return parts_->gradation;
}

Counters& Engine::counters() {
    return parts_->counters;
}

Vorn& Engine::vorn() {
    return parts_->vorn;
}

Accessor& Engine::accessor() {
    return parts_->accessor;
}

Equipment& Engine::equipment() {
    return parts_->equipment;
}

Procedures& Engine::procedures() {
    return parts_->procedures;
}

}  // namespace vek::simulator
