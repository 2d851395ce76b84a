#pragma once

#include <memory>
#include <string>

#include "tests/scenario/client.h"
#include "tests/scenario/dice.h"
#include "tests/scenario/world.h"
#include "vek/xtmi/colorcalibration.h"
#include "vek/xtmi/session.h"

namespace vek::test {

namespace xtmi = iface::xtmi;

/// What one user of the module does, with a session of its own, and what it holds the answers against.
///
/// A story is made before the module is prepared. Each of its acts runs on the stage, at the same time as
/// that act of all other stories.
class Story {
public:
    Story(World& sharedWorld, const std::string& name);
    virtual ~Story();

    /// Under faults, and while the module may be stopped.
    virtual void play() = 0;
    /// The faults have ceased, and the engine has connected anew.
    virtual void review() {}
    /// The engine is not connected. Gives back what the story still holds.
    virtual void leave() {}

protected:
    // A3 from the first tray.
    static constexpr std::int32_t tray = 1;
    static constexpr std::int32_t width = 2970;
    static constexpr std::int32_t height = 4200;
    static constexpr std::int32_t orientation = 1;

    // Each of these asks as `Client::ask` does, and holds the outcome against what the engine has done.

    /// May succeed only if the engine has served a request whose line begins with `line`.
    Outcome askServed(Client& client, const std::string& request, const std::string& line,
                      const Stage::Action& call);
    /// Must succeed if the engine has begun `job`, and only then.
    void askJob(Client& client, const std::string& request, const std::string& job,
                const Stage::Action& call);
    /// Must succeed if `item` of the engine's memory has been written, and only then.
    void askWrite(Client& client, const std::string& request, const std::string& item,
                  const Stage::Action& call);

    World& world;
    simulator::Engine& engine = world.engine;
    Dice dice;
    const std::shared_ptr<xtmi::IServerSession> session;
    const std::shared_ptr<xtmi::IColorCalibration> calibration = session->getColorCalibration();
};

std::unique_ptr<Story> makeBackupStory(World& world);
std::unique_ptr<Story> makeCountersStory(World& world);
std::unique_ptr<Story> makeGradationStory(World& world);
std::unique_ptr<Story> makeKselStory(World& world);
std::unique_ptr<Story> makeLooseCableStory(World& world);
std::unique_ptr<Story> makeManualShadingStory(World& world);
std::unique_ptr<Story> makeProcedureStory(World& world);
std::unique_ptr<Story> makeRegistrationStory(World& world);
std::unique_ptr<Story> makeReportsStory(World& world);
std::unique_ptr<Story> makeShadingSessionStory(World& world);
std::unique_ptr<Story> makeShutdownStory(World& world);
std::unique_ptr<Story> makeStatusStory(World& world);
std::unique_ptr<Story> makeUpgradeStory(World& world);
std::unique_ptr<Story> makeVisitorStory(World& world);

}  // namespace vek::test
