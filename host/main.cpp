// xtms-host: runs the module without a controller, against the simulated engine.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>

#include <CLI/CLI.hpp>
#include <boost/filesystem/operations.hpp>

#include "host/jobs/job.h"
#include "host/lifecycle.h"
#include "host/modulelibrary.h"
#include "host/sampledata.h"
#include "simulator/powercontrol.h"
#include "vek/platform/controller.h"
#include "vek/platform/tracecontrol.h"
#include "vek/platform/workers.h"

namespace vek::host {
namespace {

namespace fs = boost::filesystem;

constexpr int exitBadUsage = 2;
// Handed to the console in runHost().
constexpr std::chrono::seconds patience{120};

struct Options {
    std::string root = "controller";
    int traceLevel = 0;
    std::vector<std::string> jobNames;
};

// The app keeps references into options, so options must still exist when the command line is
// parsed.
void describeUsage(CLI::App& app, Options& options) {
    std::vector<std::string> names;
    std::string jobList = "Jobs:\n";
    for (const auto& kind : allJobs()) {
        names.push_back(kind.name);
        // Pads names to a column of 14, so a name of six letters gets eight spaces. Names may not
        // be longer than 14, since the subtraction is unsigned and would wrap around.
        jobList += "  " + kind.name + std::string(14 - kind.name.size(), ' ') + kind.description + '\n';
    }
    app.add_option("--root", options.root, "The controller's folder; a new or empty one gets sample data")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "no folder is named" : ""; })
        ->capture_default_str();
    const CLI::Range levels(0, 3);
    app.add_option("--trace", options.traceLevel, R"(Trace to C:\vek\repro\log\xtms.log up to this level)")
        ->type_name("LEVEL")
        ->check(
            [levels](const std::string& level) {
                // For CLI11 an empty string means the value is accepted. The range check is
                // wrapped only to give its refusal a clearer text.
                return levels(level).empty() ? "" : "the level is 0, 1, 2 or 3, not " + level;
            },
            levels.get_description());
    // The blank description keeps the list of names out of this option's help, as the footer
    // already shows it.
    app.add_option("JOB", options.jobNames,
                   "The jobs to run, in this order, until one fails; all if none is named")
        ->check(CLI::IsMember(names).description(""));
    app.footer(jobList +
               "\nExit status: 0; 1 if a job failed, a fatal entry was written, or the root cannot be made "
               "or opened or is in use; 2 for bad usage.");
}

// Keeps the order given, and a job named twice runs twice.
std::vector<JobKind> chosenJobs(const std::vector<std::string>& names) {
    auto all = allJobs();
    std::vector<JobKind> chosen;
    chosen.reserve(names.size());
    for (const auto& name : names) {
        // The result is used unchecked because the parser has already refused unknown names.
        chosen.push_back(
            *std::find_if(all.begin(), all.end(), [&](const JobKind& kind) { return kind.name == name; }));
    }
    return names.empty() ? all : chosen;
}

/// One life of the module, from register to terminate, with the jobs in between.
class Run {
public:
    Run(iface::mosk::IModule& module, Console& console) : console_(console), lifecycle_(module) {}

    // Gives false if a job failed. A lifecycle step that is not confirmed throws instead and ends
    // the run at once.
    bool succeeds(const std::vector<JobKind>& kinds) {
        perform(Step::registration);
        perform(Step::connect);

        // The jobs are made after connect, when there is an interface to give them, and all before
        // prepare, so that each can register its clients in time.
        std::vector<std::unique_ptr<Job>> jobs;
        for (const auto& kind : kinds) {
            // A deque leaves its elements in place as it grows, so the references given to earlier
            // jobs stay valid. As members of Run, the inboxes also outlive the jobs, whose clients
            // the module may still hold.
            jobs.push_back(
                kind.make({*xtmi::IXtmi::Connect(), engine_, console_, inboxes_.emplace_back(console_)}));
            jobs.back()->beforePrepare();
        }
        perform(Step::prepare);
        console_.step("power up the engine");
        engine_.power().powerUp();
        platform::waitUntilIdle();

        // A job may count on those before it, as a format does on a backup.
        bool allDone = true;
        std::string leftOut;
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            // If the second of three jobs fails, the third is named in leftOut and destroyed
            // without being run. The shutdown below still takes place.
            if (allDone) {
                allDone = carryOut(kinds[index].name, std::move(jobs[index]));
            } else {
                leftOut += ' ' + kinds[index].name;
                jobs[index].reset();
            }
        }
        if (!leftOut.empty()) {
            std::cerr << "xtms-host: jobs left out:" + leftOut + '\n';
        }

        console_.heading("shut down");
        perform(Step::stop);
        perform(Step::disconnect);
        perform(Step::terminate);
        return allDone;
    }

private:
    void perform(Step step) {
        console_.step(nameOf(step));
        lifecycle_.perform(step);
        console_.answer("confirmed");
    }

    bool carryOut(const std::string& name, std::unique_ptr<Job> job) {
        console_.heading("job " + name);
        bool done = true;
        try {
            job->run();
        } catch (const std::exception& error) {
            // In one piece, since the job's clients may still be printing.
            std::cerr << "xtms-host: job " + name + " failed: " + error.what() + '\n';
            done = false;
        }
        // The job is destroyed here, outside the try block, and its cleanup gets time to settle
        // before the next job or the shutdown begins.
        job.reset();
        platform::waitUntilIdle();
        return done;
    }

    // Members are destroyed from the last to the first: the engine goes before the inboxes, and
    // the lifecycle after both.
    Console& console_;
    Lifecycle lifecycle_;
    std::deque<Inbox> inboxes_;
    simulator::Engine engine_;
};

bool runHost(const Options& options) {
    // Goes two folders up from the program: /opt/xtms/bin/xtms-host gives /opt/xtms, under which
    // share and lib are looked up.
    const fs::path installation = fs::read_symlink("/proc/self/exe").parent_path().parent_path();

    Console console(patience);
    const platform::Controller controller(options.root);
    trace::setLevel(options.traceLevel);

    console.heading("start up");
    // The samples have to be in place before Run creates the engine, and an existing root keeps
    // its data.
    if (controller.rootWasNew()) {
        console.step("lay sample data into " + options.root);
        laySampleData(installation / "share/xtms/engine.toml");
    }

    console.step("load the module");
    ModuleLibrary library(installation / "lib/libxtms_halvo_server.so");
    // Run is a temporary, so it is gone with its engine, inboxes and lifecycle at the end of this
    // statement. That is what allows the library to be unloaded below.
    const bool succeeded = Run(library.module(), console).succeeds(chosenJobs(options.jobNames));

    console.step("unload the module");
    library.unload();
    console.answer("gone from the process");
    // A fatal trace entry spoils the result even if every job succeeded.
    return succeeded && trace::fatalCount() == 0;
}

}  // namespace
}  // namespace vek::host

int main(int argc, char** argv) {
    using namespace vek::host;

    Options options;
    CLI::App app("Loads the device-management module, and works with it as a client would.", "xtms-host");
    describeUsage(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception, with exit code 0. The library's other
        // codes are all turned into 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : exitBadUsage;
    }

    // Set before the module is loaded; a value already in the environment is kept.
    setenv("VEKROOT", R"(C:\vek\repro)", /*replace=*/0);
    try {
        return runHost(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "xtms-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
