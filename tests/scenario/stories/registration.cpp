/*
 * Goes through a semi-automatic registration four times on one server object: register a new
 * client, print the charts, scan one sheet, commit, unregister. The name of a success callback
 * doubles as the name of the request, so the strings in play() and measure() have to match the
 * names given to OUTCOMES. measure() holds the two jobs, which use the same tray, size and
 * orientation.
 */
#include "tests/scenario/story.h"
#include "vek/xtmi/registrationprocedure.h"

namespace vek::test {
namespace {

using std::to_string;

class RegistrationClient final : public Client, public xtmi::ISemiAutomaticRegistrationProcedureClient {
public:
    using Client::Client;

    void semiAutomaticRegistrationProcedureClientRegistered() override { succeed(registered); }
    void semiAutomaticRegistrationProcedureClientUnregistered() override { succeed(unregistered); }
    OUTCOMES(printingSemiAutomaticRegistrationMeasurementCharts,
             failedToPrintSemiAutomaticRegistrationMeasurementCharts)
    OUTCOMES(scanningSemiAutomaticRegistrationMeasurementChart,
             failedToScanSemiAutomaticRegistrationMeasurementChart)
    OUTCOMES(mediaRegistrationParametersCommitted, failedToCommitMediaRegistrationParameters)
};

/// Prints and scans registration charts and commits the result, with a new client for each sheet.
class RegistrationStory final : public Story {
public:
    using Story::Story;

    void play() override {
        for (std::int32_t sheet = 1; sheet <= sheets; ++sheet) {
            const auto client = std::make_shared<RegistrationClient>(world);
            client->ask(Client::registered, [&] {
                server_->registerSemiAutomaticRegistrationProcedureClient(client, "scenario");
            });
            // The sheet follows the round, while the position is drawn anew each time.
            measure(*client, sheet, dice.between(1, 4));

            // Used twice: first for a commit whose outcome is awaited, then for one that is left
            // open.
            const auto commit = [&] { server_->commitMediaRegistrationParameters({}, 0); };
            askServed(*client, "mediaRegistrationParametersCommitted", "media commit", commit);
            // It leaves without the answer, which must not reach the next client either.
            client->send("mediaRegistrationParametersCommitted", commit);
            // Has to follow the open commit directly, since waiting for that outcome first would
            // leave nothing under way at the moment of leaving.
            client->ask(Client::unregistered,
                        [&] { server_->unregisterSemiAutomaticRegistrationProcedureClient(); });
        }
    }

private:
    // Both the number of rounds and the number of sheets passed to print and scan, so the scanned
    // sheet stays within 1 to 4 of the printed set.
    static constexpr std::int32_t sheets = 4;

    void measure(Client& client, std::int32_t sheet, std::int32_t position) {
        // The result is not looked at, so the scan is asked for whatever became of the print.
        askJob(client, "printingSemiAutomaticRegistrationMeasurementCharts", "registration print", [&] {
            server_->printSemiAutomaticRegistrationMeasurementCharts(sheets, tray, width, height,
                                                                     orientation);
        });
        // The job's text carries the same numbers as the call below, for instance "registration
        // scan sheet 2 position 3". The two have to change together.
        askJob(client, "scanningSemiAutomaticRegistrationMeasurementChart",
               "registration scan sheet " + to_string(sheet) + " position " + to_string(position), [&] {
                   server_->scanSemiAutomaticRegistrationMeasurementChart(sheet, position, sheets, tray,
                                                                          width, height, orientation);
               });
    }

    const std::shared_ptr<xtmi::ISemiAutomaticRegistrationProcedureServer> server_ =
        calibration->getSemiAutomaticRegistrationProcedureServer();
};

}  // namespace

std::unique_ptr<Story> makeRegistrationStory(World& world) {
    return std::make_unique<RegistrationStory>(world, "registration");
}

}  // namespace vek::test
