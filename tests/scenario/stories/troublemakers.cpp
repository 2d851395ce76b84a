// The two stories that are no clients. They tell the time by the engine's requests.

#include <gtest/gtest.h>

#include "simulator/accessor.h"
#include "simulator/vorn.h"
#include "tests/scenario/story.h"

namespace vek::test {
namespace {

using host::Step;

/// About as many as the stories make between them.
constexpr std::int32_t usualRequests = 300;

/// Returns earlier at a standstill.
void letRequestsPass(World& world, std::int32_t count) {
    const int due = world.faults.received() + count;
    world.stage.await([&] { return world.faults.received() >= due; });
}

/// Drops the channels for a while, and lets held answers go while others are under way.
class LooseCableStory final : public Story {
public:
    using Story::Story;

    void play() override {
        constexpr std::int32_t mishaps = 12;
        for (std::int32_t mishap = 0; mishap < mishaps; ++mishap) {
            letRequestsPass(world, dice.between(0, 2 * usualRequests / mishaps));
            if (world.faults.dropsChannels() && dice.oneIn(2)) {
                dropChannels();
            } else {
                engine.responder().releaseHeld();
            }
        }
    }

private:
    void dropChannels() {
        using Channels = std::vector<simulator::Channel*>;
        const Channels channels = dice.pick(std::array{Channels{&engine.vorn()}, Channels{&engine.accessor()},
                                                       Channels{&engine.accessor(), &engine.vorn()}});
        for (simulator::Channel* channel : channels) {
            channel->drop();
        }
        letRequestsPass(world, dice.between(0, 12));
        for (simulator::Channel* channel : channels) {
            channel->reconnect();
        }
    }
};

/// Shuts the module down, whatever its clients are doing.
class ShutdownStory final : public Story {
public:
    using Story::Story;

    void play() override {
        letRequestsPass(world, dice.between(0, usualRequests));
        world.stage.update([this] { world.stopping = true; });
        for (const Step step : {Step::stop, Step::disconnect, Step::terminate}) {
            world.lifecycle.begin(step);
            EXPECT_TRUE(world.stage.await([&] { return world.hasConfirmed(step); }))
                << "Not confirmed: " << host::nameOf(step);
        }
    }

    void review() override {
        EXPECT_EQ(world.lifecycle.confirmed(), (std::vector{Step::registration, Step::connect, Step::prepare,
                                                            Step::stop, Step::disconnect, Step::terminate}));
    }
};

}  // namespace

std::unique_ptr<Story> makeLooseCableStory(World& world) {
    return std::make_unique<LooseCableStory>(world, "loose cable");
}

std::unique_ptr<Story> makeShutdownStory(World& world) {
    return std::make_unique<ShutdownStory>(world, "shutdown");
}

}  // namespace vek::test
