/*
 * Sends a row of short-lived engine procedure clients through one server while a watcher stays
 * registered through another. Each round registers a new client, compares three yes-or-no answers
 * with the simulated equipment, aborts on a one-in-two roll and unregisters. Progress events
 * settle no request; they are heard, and the good ends among them are counted against what the
 * world has served. A client's registration has to come before its requests and its unregistration
 * last, which for the watcher falls to leave().
 */
#include <gtest/gtest.h>

#include "simulator/equipment.h"
#include "tests/scenario/story.h"
#include "vek/xtmi/engineprocedure.h"

namespace vek::test {
namespace {

class ProcedureClient final : public Client, public xtmi::IEngineProcedureClient {
public:
    using Client::Client;

    void engineProcedureClientRegistered() override { succeed(registered); }
    void engineProcedureClientUnregistered() override { succeed(unregistered); }
    // The values of these outcomes are compared with "yes" and "no" in ProcedureStory::inquire().
    FLAG_OUTCOMES(scannerInfoInquired, failedToInquireScannerInfo)
    FLAG_OUTCOMES(sensorInfoInquired, failedToInquireSensorInfo)
    FLAG_OUTCOMES(sensorOperationalInquired, failedToInquireSensorOperational)
    OUTCOMES(abortingProcedure, failedToAbortProcedure)

    void connectedToAccessor() override { hear(__func__); }
    void disconnectedFromAccessor() override { hear(__func__); }
    void connectedToVorn() override { hear(__func__); }
    void disconnectedFromVorn() override { hear(__func__); }
    void scannerInfo(bool) override { hear(__func__); }
    void sensorInfo(bool) override { hear(__func__); }
    void sensorOperational(bool) override { hear(__func__); }
    void procedureBusy() override { hear(__func__); }
    void procedureFailed() override { hear(__func__); }
    void procedureSuspended(std::int32_t) override { hear(__func__); }

    // A job can end well in any of these three ways, so they share one count.
    void procedureCompleted() override { hearGoodEnd(__func__); }
    void awaitingChartScan(std::int32_t) override { hearGoodEnd(__func__); }
    void awaitingChartPrint(std::int32_t) override { hearGoodEnd(__func__); }

private:
    /// An event does not name its job, so the ends can only be counted.
    void hearGoodEnd(const char* event) {
        // Fewer good ends than served jobs are accepted, more are not: with two served, a third
        // good end makes 3 <= 2 fail.
        hear(event, [&] { EXPECT_LE(++goodEnds_, world().faults.served("procedure ")) << event; });
    }

    // Starts at 0 for each client, so one that registers late counts only what it has heard
    // itself.
    int goodEnds_ = 0;
};

/// Follows the jobs of the other stories, asks for the engine's equipment, and now and then aborts.
class ProcedureStory final : public Story {
public:
    using Story::Story;

    void play() override {
        watcher_->ask(Client::registered, [&] { watched_->registerEngineProcedureClient(watcher_, 0); });
        for (int round = 0; round < 4; ++round) {
            const auto client = std::make_shared<ProcedureClient>(world);
            client->ask(Client::registered, [&] { server_->registerEngineProcedureClient(client, 0); });
            inquire(*client);
            if (dice.oneIn(2)) {
                askServed(*client, "abortingProcedure", "vorn command abort",
                          [&] { server_->abortProcedure(); });
            }
            // It leaves without the answer, which must not reach the next client either.
            client->send("scannerInfoInquired", [&] { server_->inquireScannerInfo(); });
            client->ask(Client::unregistered, [&] { server_->unregisterEngineProcedureClient(); });
        }
    }

    void leave() override {
        watcher_->ask(Client::unregistered, [&] { watched_->unregisterEngineProcedureClient(); });
    }

private:
    void inquire(Client& client) {
        const bool operational = !dice.oneIn(4);
        // Set before the requests go out, because the answers are compared with this value.
        engine.equipment().setSensorOperational(operational);

        client.send("scannerInfoInquired", [&] { server_->inquireScannerInfo(); });
        client.send("sensorInfoInquired", [&] { server_->inquireSensorInfo(); });
        client.send("sensorOperationalInquired", [&] { server_->inquireSensorOperational(); });
        // The first element spells out std::pair to give the list its type, and the others convert
        // to it. The first two truths are constant because this story changes nothing but the
        // sensor's operational state.
        for (const auto& [request, truth] : {std::pair{"scannerInfoInquired", true},
                                             {"sensorInfoInquired", true},
                                             {"sensorOperationalInquired", operational}}) {
            // A request that failed brings no answer to compare, so it is passed over.
            if (const Outcome outcome = client.receive(request); outcome.succeeded) {
                EXPECT_EQ(outcome.value, truth ? "yes" : "no") << request;
            }
        }
        // Put back only after all three answers are in. Earlier, an inquiry still under way could
        // read true where "no" is expected.
        engine.equipment().setSensorOperational(true);
    }

    const std::shared_ptr<ProcedureClient> watcher_ = std::make_shared<ProcedureClient>(world);
    // Fetched separately from server_, which changes its client in each round while the watcher
    // stays registered here.
    const std::shared_ptr<xtmi::IEngineProcedureServer> watched_ = calibration->getEngineProcedureServer();
    const std::shared_ptr<xtmi::IEngineProcedureServer> server_ = calibration->getEngineProcedureServer();
};

}  // namespace

std::unique_ptr<Story> makeProcedureStory(World& world) {
    return std::make_unique<ProcedureStory>(world, "procedure");
}

}  // namespace vek::test
