// The kinds of input that go through the running module, with the simulated engine behind it.

#include <atomic>

#include "core/server.h"
#include "host/lifecycle.h"
#include "simulator/engine.h"
#include "simulator/firmware.h"
#include "simulator/powerconnector.h"
#include "simulator/status.h"
#include "simulator/zarp.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/kinds.h"
#include "tests/support/files.h"
#include "vek/platform/controller.h"
#include "vek/platform/paths.h"
#include "vek/platform/tracecontrol.h"
#include "vek/platform/workers.h"
#include "vek/plon.h"
#include "vek/xtmi/service.h"
#include "vek/xtmi/session.h"
#include "vek/xtmi/settings.h"

namespace vek::test::fuzz {
namespace {

using host::Step;
using platform::waitUntilIdle;

/// The module, connected to an engine on the root as it is.
class RunningModule {
public:
    RunningModule() {
        // Done before the first step, so that nothing of this run is written to a log opened
        // during an earlier one.
        trace::closeLog();
        lifecycle_.perform(Step::registration);
        lifecycle_.perform(Step::connect);
    }

    // The body runs before any member is destroyed, so the steps still find the server, the engine
    // and the controller in place.
    ~RunningModule() {
        for (const Step step : {Step::stop, Step::disconnect, Step::terminate}) {
            lifecycle_.perform(step);
        }
    }

    simulator::Engine& engine() { return engine_; }
    xtmi::IXtmi& server() { return *server_; }

private:
    // The order of the members matters. The controller takes the root first and gives it up last,
    // and lifecycle_ refers to *server_, so it must be made after the server and go before it. As
    // a root admits one controller at a time, a module has to be gone before the next is made on
    // the same root.
    const platform::Controller controller_{platform::root()};
    simulator::Engine engine_;
    const std::shared_ptr<Server> server_ = std::make_shared<Server>();
    host::Lifecycle lifecycle_{*server_};
};

class Technician final : public xtmi::IServiceClient, public xtmi::ISwdlClient {
public:
    int outcomes() const { return outcomes_; }

private:
    void engineReportsListed(const std::vector<std::string>& /*files*/) override {}
    void serviceModeChanged(bool /*on*/) override {}

    void downloadModeChanged(std::int32_t mode) override {
        require(mode >= 0 && mode <= 2, "a download mode is one of the three");
    }

    void engineDataProgressChanged(const xtmi::EngineDataProgress& progress) override {
        // Whatever is not inProgress counts as an outcome, success and failure alike, so a job
        // that reports its end twice is noticed.
        outcomes_ += progress.getProgress() == xtmi::ProgressIndicator::inProgress ? 0 : 1;
    }

    void swdlProgressChanged(const xtmi::SwdlProgress& progress) override {
        const std::int32_t percentage = progress.getProgressPercentage();
        require(percentage >= 0 && percentage <= 100, "an upgrade's progress is a percentage");
    }

    // Atomic, because progress may be reported from a worker thread while the test's own thread
    // reads the count.
    std::atomic<int> outcomes_{0};
};

/// Removes from `text` what comes before the first `mark`, and the mark, and returns the former.
std::string takeUpTo(std::string_view mark, std::string& text) {
    // For "A=B=C" and the mark "=", this returns "A" and leaves "B=C". Without a mark, find gives
    // npos, so the whole text is taken, and erase, which stops at the end, leaves it empty.
    std::string taken = text.substr(0, text.find(mark));
    text.erase(0, taken.size() + mark.size());
    return taken;
}

// Each request ends with its separator, a space or a backslash, so that cutting off its length
// leaves the bare name: "zarp fetch a.dat" gives "a.dat".
void requireNamesStayInTheirFolder(const simulator::Responder& responder, const std::string& request) {
    for (const auto& line : responder.received(request)) {
        require(platform::isPlainName(line.substr(request.size())), "the engine is not asked: " + line);
    }
}

}  // namespace

void feedSettings(const std::string& text) {
    startAfresh();
    RunningModule module;
    const auto settings = module.server().createSettings(0);

    // A copy, since takeUpTo cuts the key off its front and leaves the value. A line without "="
    // becomes a key with an empty value.
    for (std::string value : linesOf(text)) {
        const std::string key = takeUpTo("=", value);
        settings->setSetting({{key, value}});
        const xtmi::SettingItems items = settings->getSetting({key});
        require(items.size() == 1, "each key has one answer");

        // This setting is the exception among the "rem" keys: it must leave nothing in the store,
        // so it goes to the second branch.
        const bool livesInTheEngine = key.find("ATTR_HIGH_VOLUME_MODE_ENABLED") != std::string::npos;
        if (plon::keyType(key) == "rem" && !livesInTheEngine) {
            require(items.front() == xtmi::SettingItem(key, value), "a stored value comes back as it was");
        } else {
            // Holds only because startAfresh has emptied the root, so no value from an earlier
            // input can be found here.
            require(plon::read(key).empty(), "no other value is stored, least of all a password");
        }
    }
}

void feedService(const std::string& text) {
    // Cut from the front in two steps, and what remains is the console text. "a.bin\n\nDLMODE
    // SAFE\n\nok" gives "a.bin", "DLMODE SAFE" and "ok". Without an empty line everything counts
    // as names, and the other two are empty.
    std::string consoleText = text;
    const std::string names = takeUpTo("\n\n", consoleText);
    const std::string information = takeUpTo("\n\n", consoleText);

    startAfresh();
    writeFile(R"(D:\vek\repro\swdl\HalvoEngineFirmware.zip)", archiveOf(linesOf(names)));
    writeFile(R"(C:\vek\repro\log\esw\TargetInfo.txt)", information);
    writeTree(R"(C:\vek\repro\enginebackup)", {});
    for (const bool safe : {false, true}) {
        writeTree(simulator::Zarp::dataFolder(safe).string(), {{"a.dat", "a"}, {"b.dat", "b"}});
    }
    // Set up after startAfresh, which itself changes files outside these folders, and before the
    // module, so that connecting is watched too. Being destroyed after the module, it also covers
    // the shutdown.
    const Fence fence{R"(D:\vek\repro\swdl)", R"(C:\vek\repro\enginebackup)", R"(C:\vek\repro\log)",
                      simulator::engineFolder().string()};

    RunningModule module;
    simulator::Engine& engine = module.engine();
    engine.zarp().claimInfo(information);
    const auto technician = std::make_shared<Technician>();
    const auto session = module.server().createServerSession("technician");
    const auto service = session->getServiceServer(technician);
    const auto swdl = session->getSwdlServer(technician);

    service->backupEngineData();
    service->restoreEngineData();
    waitUntilIdle();
    require(technician->outcomes() == 2, "a backup and a restore each have one outcome");

    // Announces the versions to the module as the engine would, and returns once the work that
    // this sets off is done.
    const auto checkVersions = [&engine] {
        engine.status().printerClients.tell(&IPrinterStatusClient::versionsAvailable, true);
        waitUntilIdle();
    };
    checkVersions();
    // Counted before the upgrade starts, so that only the first check can have added a verdict.
    // The check at the end is not counted.
    require(engine.responder().received(simulator::PowerConnector::noticePrefix).size() == 1,
            "a version check has one verdict");

    // The engine takes its time to restart, so that the console is heard in the middle of the upgrade.
    engine.responder().treatNext("engine restart", simulator::Treatment::hold);
    engine.powerConnector().startUpgrade();
    waitUntilIdle();
    engine.firmware().print(consoleText);
    waitUntilIdle();
    // Must come before the last version check, whose wait then also covers what is left of the
    // upgrade.
    engine.responder().releaseHeld();
    checkVersions();

    for (const char* request : {"zarp fetch ", "zarp send ", R"(zarp firmware D:\vek\repro\swdl\temp\)"}) {
        requireNamesStayInTheirFolder(engine.responder(), request);
    }
}

}  // namespace vek::test::fuzz
