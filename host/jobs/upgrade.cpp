/*
 * Checks whether the engine needs other firmware, upgrades it if so, and checks again. Requests go
 * out through the simulated power connector, and the answers are read from two places: notices
 * recorded by the responder, and progress that SwdlClient turns into text for the inbox. The
 * client must be registered through getSwdlServer() before the upgrade starts, which run() does in
 * its first step. The destructor cleans up after an upgrade that did not finish.
 */
#include <array>
#include <atomic>

#include "host/jobs/job.h"
#include "simulator/firmware.h"
#include "simulator/powerconnector.h"
#include "vek/xtmi/service.h"

namespace vek::host {
namespace {

using simulator::PowerConnector;

// At 40 percent in state 2, with file a.bin in file state 1 and busy false, the text is "40%
// transferring a.bin done (ended)". The tables are indexed by the enumerations' numbers, so their
// order must match; at() throws for a number beyond them.
std::string describe(const xtmi::SwdlProgress& progress) {
    constexpr std::string_view rawTextMark = "_RAW_:";
    constexpr std::array states = {"preparing",
                                   "starting",
                                   "transferring",
                                   "installing",
                                   "waiting for the reset key",
                                   "restarting",
                                   "waiting for the power switch"};
    constexpr std::array fileStates = {"", " done", " failed"};

    const auto& file = progress.getFileInfo();
    // A file name with this mark carries a line of text instead of a file. The mark is cut off and
    // percentage and state are left out, which yields lines such as the "| KORVAlight: Upgrade
    // cycle finished" that upgrade() waits for.
    if (file && file->getFile().starts_with(rawTextMark)) {
        return "| " + file->getFile().substr(rawTextMark.size());
    }
    std::string text = std::to_string(progress.getProgressPercentage()) + "% " +
                       states.at(static_cast<std::size_t>(progress.getState()));
    if (file) {
        text += ' ' + file->getFile() + fileStates.at(static_cast<std::size_t>(file->getState()));
    }
    return progress.getBusy() ? text : text + " (ended)";
}

class SwdlClient final : public xtmi::ISwdlClient {
public:
    explicit SwdlClient(Inbox& inbox) : inbox_(inbox) {}

    void swdlProgressChanged(const xtmi::SwdlProgress& progress) override {
        if (listening_) {
            // Set before the text goes into the inbox, so whoever has seen the text also finds the
            // flag up to date. An update that is no longer busy clears it.
            awaitsResetKey_ = progress.getBusy() && progress.getState() == xtmi::SwdlState::awaitingResetKey;
            inbox_.put(describe(progress));
        }
    }

    bool awaitsResetKey() const { return awaitsResetKey_; }
    /// The module keeps a client until it stops.
    void stopListening() { listening_ = false; }

private:
    Inbox& inbox_;
    // Atomic, because callbacks may come on another thread than the one that runs the job.
    std::atomic<bool> listening_{true};
    std::atomic<bool> awaitsResetKey_{false};
};

/// On a controller it is the engine's power control that asks for the check and the upgrade, so this job asks
/// through the simulated one, and follows the upgrade as a client.
class UpgradeJob final : public Job {
public:
    using Job::Job;

    // Also runs for a job that was left out or failed halfway. The client is silenced first, so
    // that progress caused by the cleanup is not reported.
    ~UpgradeJob() override {
        client_->stopListening();
        power_.stopUpgrade();
        if (mayBeInDownloadMode_) {
            session().getServiceServer(nullptr)->resetEngine();
        }
    }

    void run() override {
        step("ask which product the engine is");
        show(session().getSwdlServer(client_)->getProductName());

        if (upgradeIsRequired()) {
            upgrade();
            if (upgradeIsRequired()) {
                throw Failure("the engine's firmware still differs from the bundle");
            }
        }
        show("the engine is up to date");
    }

private:
    bool upgradeIsRequired() {
        step("check whether an upgrade is required");
        const auto versionRequests = [this] { return responder_.received("engine versions").size(); };
        // The count tells a real "no" from one given without firmware: 3 requests before and 3
        // after means the engine was never asked, while 4 after means the notice can be used.
        const std::size_t earlierRequests = versionRequests();
        power_.checkUpgradeRequired();
        settle();
        // Without firmware the module answers "no" too, but does not ask the engine first.
        if (versionRequests() == earlierRequests) {
            throw Failure("no valid firmware is present on the controller");
        }
        show(lastNotice());
        // Whatever differs from notRequired counts as a required upgrade.
        return lastNotice() != PowerConnector::notRequired;
    }

    void upgrade() {
        step("upgrade the engine");
        // Set before the start and cleared only after the finishing line, so that an exception in
        // between leaves it true and the destructor resets the engine.
        mayBeInDownloadMode_ = true;
        power_.startUpgrade();
        settle();
        if (lastNotice() == PowerConnector::abandoned) {
            throw Failure("the upgrade was abandoned");
        }
        // The key is pressed only if the latest progress asked for it.
        if (client_->awaitsResetKey()) {
            step("press the reset key");
            context().engine.firmware().pressResetKey();
        }
        expect("| KORVAlight: Upgrade cycle finished");
        mayBeInDownloadMode_ = false;
    }

    // Gives the newest notice, and fails with the name of the current step if there has been none.
    std::string lastNotice() const {
        const auto notices = responder_.received(PowerConnector::noticePrefix);
        if (notices.empty()) {
            throw Failure("no answer to: " + context().console.currentStep());
        }
        return notices.back();
    }

    simulator::Responder& responder_ = context().engine.responder();
    PowerConnector& power_ = context().engine.powerConnector();
    const std::shared_ptr<SwdlClient> client_ = std::make_shared<SwdlClient>(context().inbox);
    bool mayBeInDownloadMode_ = false;
};

}  // namespace

std::unique_ptr<Job> makeUpgradeJob(const Context& context) {
    return std::make_unique<UpgradeJob>(context);
}

}  // namespace vek::host
