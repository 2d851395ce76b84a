#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/failure.h"
#include "host/inbox.h"
#include "simulator/engine.h"
#include "vek/xtmi/session.h"
#include "vek/xtmi/xtmi.h"

namespace vek::host {

namespace xtmi = iface::xtmi;

/// What a job works with. It reaches the module through `xtmi` only; the engine is there for what an operator
/// would do at the machine.
struct Context {
    xtmi::IXtmi& xtmi;
    simulator::Engine& engine;
    Console& console;
    /// The job's own. It outlives the module, so a client may keep a reference to it.
    Inbox& inbox;
};

/// One piece of work, done as a client of the module would do it. A job fails by throwing, and gives back
/// what it has taken in its destructor, which runs before the next job and before the module is stopped. A
/// job that is left out gets no `run`.
class Job {
public:
    explicit Job(const Context& context) : context_(context) {}
    virtual ~Job();

    virtual void beforePrepare() {}
    virtual void run() = 0;

protected:
    const Context& context() const { return context_; }
    /// The job's session, opened on first use and released with the job.
    xtmi::IServerSession& session();
    void step(const std::string& text) const { context_.console.step(text); }
    void show(const std::string& text) const { context_.console.answer(text); }
    void expect(const std::string& prefix) const { context_.inbox.expect(prefix); }
    void settle() const { context_.inbox.settle(); }

private:
    const Context context_;
    std::shared_ptr<xtmi::IServerSession> session_;
};

struct JobKind {
    std::string name;
    std::string description;
    std::unique_ptr<Job> (*make)(const Context&);
};

std::unique_ptr<Job> makeGradationJob(const Context& context);
std::unique_ptr<Job> makeKselJob(const Context& context);
std::unique_ptr<Job> makeProcedureJob(const Context& context);
std::unique_ptr<Job> makeShadingJob(const Context& context);
std::unique_ptr<Job> makeRegistrationJob(const Context& context);
std::unique_ptr<Job> makeStatusJob(const Context& context);
std::unique_ptr<Job> makeBackupJob(const Context& context);
std::unique_ptr<Job> makeFormatJob(const Context& context);
std::unique_ptr<Job> makeRestoreJob(const Context& context);
std::unique_ptr<Job> makeReportsJob(const Context& context);
std::unique_ptr<Job> makeUpgradeJob(const Context& context);

/// In the order in which they run when none is named.
std::vector<JobKind> allJobs();

}  // namespace vek::host
