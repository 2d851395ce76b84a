/*
 * Checks two ways of correcting the shading: a session that sends patches for four channels and
 * stores them, and a table of manual values that a registered client writes and reads. Both
 * stories draw random values and compare them as text, which textOf() makes from a list or a
 * table. ShadingSessionStory creates and releases a session in each round and looks up the result
 * in the engine. ManualShadingStory keeps one registration for all its rounds and remembers the
 * last table that was stored.
 */
#include <gtest/gtest.h>

#include "simulator/calibration.h"
#include "simulator/memory.h"
#include "tests/scenario/story.h"
#include "vek/xtmi/manualshadingsettings.h"
#include "vek/xtmi/shadingcorrection.h"

namespace vek::test {
namespace {

using Table = xtmi::ManualShadingCorrectionTable;
using Values = std::vector<std::int32_t>;

Values someValues(Dice& dice, std::size_t count, std::int32_t lowest, std::int32_t highest) {
    Values values(count);
    std::generate(values.begin(), values.end(), [&] { return dice.between(lowest, highest); });
    return values;
}

/// "12 34 56"
std::string textOf(const Values& values) {
    std::string text;
    for (const std::int32_t value : values) {
        // The blank goes before each value but the first, so an empty list gives an empty text.
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

// An empty row keeps its place between the slashes: the rows 1 2, 3, none and 4 give "1 2/3//4".
std::string textOf(const Table& table) {
    return textOf(table.getC()) + '/' + textOf(table.getM()) + '/' + textOf(table.getY()) + '/' +
           textOf(table.getK());
}

/// The simulated engine answers every step of the procedure with one notification.
class SessionClient final : public Client, public xtmi::IShadingCorrectionSessionClient {
public:
    using Client::Client;

    // All the steps share one request name, so it is the value that tells which notification came.
    void shadingCorrectionNotification0() override { succeed("step", "chart ready"); }
    void shadingCorrectionNotification1() override { succeed("step", "corrected"); }
    void shadingCorrectionNotification2() override { ADD_FAILURE() << "A notification that is never sent"; }
    void shadingCorrectionNotification3() override { fail("step"); }
};

/// Sends measured patches. A correction that is reported as stored must be the one that the engine holds.
class ShadingSessionStory final : public Story {
public:
    using Story::Story;

    void play() override {
        for (int round = 0; round < 4; ++round) {
            const auto client = std::make_shared<SessionClient>(world);
            const auto correction = calibration->createShadingCorrectionSession(client);
            if (askServed(*client, "step", "shading start", [&] {
                    correction->startProcedure();
                }).succeeded) {
                correct(*client, *correction);
            } else {
                // A cancellation is answered with the notification that fails the step, so a
                // success here would mean that another one came.
                EXPECT_FALSE(client->ask("step", [&] { correction->cancelProcedure(); }).succeeded);
            }
            // Reached on both paths, so each session is released before the next round creates
            // one.
            calibration->releaseShadingCorrectionSession();
        }
    }

private:
    void correct(Client& client, xtmi::IShadingCorrectionSession& correction) {
        // Drawn once, so that all four channels have the same number of patches.
        const std::size_t patches = dice.oneIn(2) ? 19 : 22;
        std::array<Values, 4> channels;
        for (std::int32_t channel = 0; channel < std::ssize(channels); ++channel) {
            channels[channel] = someValues(dice, patches, 0, 4000);
            correction.setShadingCorrectionData(channel, channels[channel]);
        }

        const Outcome outcome =
            client.ask("step", [&] { world.stage.callBlocking([&] { correction.storeAndFinish(); }); });
        // The success is part of the loop's condition, so after a failure nothing is compared.
        for (std::int32_t channel = 0; outcome.succeeded && channel < std::ssize(channels); ++channel) {
            // The session counts channels from 0 and the engine from 1: what was sent as channel 0
            // is looked up as 1.
            EXPECT_EQ(engine.calibration().storedCorrection(channel + 1), textOf(channels[channel]));
        }
    }
};

class ManualClient final : public Client, public xtmi::IManualShadingCorrectionSettingsClient {
public:
    using Client::Client;

    void manualShadingCorrectionSettingsClientRegistered(
        std::shared_ptr<xtmi::IManualShadingCorrectionSettingsServer> itsServer) override {
        server = std::move(itsServer);
        succeed(registered);
    }
    void manualShadingCorrectionSettingsClientUnregistered() override { succeed(unregistered); }
    void manualShadingCorrectionValuesInquired(const Table& values) override {
        succeed("inquired", textOf(values));
    }
    void failedToInquireManualShadingCorrectionValues() override { fail("inquired"); }
    OUTCOMES(manualShadingCorrectionValuesUpdated, failedToUpdateManualShadingCorrectionValues)

    /// Set before the registration has its outcome.
    std::shared_ptr<xtmi::IManualShadingCorrectionSettingsServer> server;
};

/// Changes the manual values. What it reads must be what was last reported as stored.
class ManualShadingStory final : public Story {
public:
    using Story::Story;

    void play() override {
        const auto client = std::make_shared<ManualClient>(world);
        const auto enrol = [&] { calibration->registerManualShadingCorrectionSettingsClient(client); };
        // Without a registration there is no server to call, so the story ends here.
        ASSERT_TRUE(client->ask(Client::registered, enrol).succeeded);
        // Moved out, so that the client does not keep the server alive. From here on this local
        // pointer holds it.
        const auto server = std::move(client->server);

        // Begins as a default table, which is what a read must give as long as no update has
        // succeeded.
        Table stored;
        for (int round = 0; round < 6; ++round) {
            const Table table = someTable();
            // Read right before the update, to be compared with the engine's table right after it.
            const auto before = engineTable();
            const Outcome update = client->ask("manualShadingCorrectionValuesUpdated",
                                               [&] { server->updateManualShadingCorrectionValues(table); });
            // Checks both directions: a success must have changed the engine's table, and a
            // failure must have left it alone. This relies on a newly drawn table for each round.
            EXPECT_EQ(update.succeeded, engineTable() != before) << "The manual shading values' update";
            stored = update.succeeded ? table : stored;

            const Outcome read =
                client->ask("inquired", [&] { server->inquireManualShadingCorrectionValues(); });
            if (read.succeeded) {
                EXPECT_EQ(read.value, textOf(stored));
            }
        }
        client->ask(Client::unregistered, [&] { server->unregisterManualShadingCorrectionSettingsClient(); });
    }

private:
    Table someTable() {
        Table table;
        // Going through the setters gives each row its own draw, with values spread evenly around
        // zero.
        for (const auto setRow : {&Table::setC, &Table::setM, &Table::setY, &Table::setK}) {
            (table.*
             setRow)(someValues(dice, Table::rowLength, -Table::largestCorrection, Table::largestCorrection));
        }
        return table;
    }

    // Empty if the engine has no such text. That compares unequal to any text, so a first stored
    // table counts as a change.
    std::optional<std::string> engineTable() const { return engine.memory().text("manual shading table"); }
};

}  // namespace

std::unique_ptr<Story> makeShadingSessionStory(World& world) {
    return std::make_unique<ShadingSessionStory>(world, "shading session");
}

std::unique_ptr<Story> makeManualShadingStory(World& world) {
    return std::make_unique<ManualShadingStory>(world, "manual shading");
}

}  // namespace vek::test
