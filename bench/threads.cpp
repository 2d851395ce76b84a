#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "bench/measurements.h"
#include "host/lifecycle.h"
#include "host/modulelibrary.h"
#include "simulator/engine.h"
#include "simulator/status.h"
#include "vek/ao.h"
#include "vek/platform/paths.h"
#include "vek/platform/workers.h"
#include "vek/xtmi/colorcalibration.h"
#include "vek/xtmi/kselstate.h"
#include "vek/xtmi/printerstatus.h"
#include "vek/xtmi/session.h"
#include "vek/xtmi/xtmi.h"

namespace vek::bench {
namespace {

namespace xtmi = iface::xtmi;
using dvcprx::xtms_halvo::IPrinterStatusClient;

/// The plainest way for one thread to wake another.
class Signal {
public:
    void raise() {
        {
            const std::lock_guard lock(mutex_);
            ++pending_;
        }
        raised_.notify_one();
    }

    void await() {
        std::unique_lock lock(mutex_);
        raised_.wait(lock, [this] { return pending_ > 0; });
        --pending_;
    }

private:
    std::mutex mutex_;
    std::condition_variable raised_;
    int pending_ = 0;
};

/// An iteration posts a burst of small functions, and ends when all have run.
template <class Post>
void timePosting(State& state, Signal& done, Post post) {
    constexpr int burst = 100'000;
    for ([[maybe_unused]] auto iteration : state) {
        int runs = 0;
        for (int posted = 0; posted < burst; ++posted) {
            post([&runs] { ++runs; });
        }
        post([&done] { done.raise(); });
        done.await();
        require(runs == burst, "posted work was lost");
    }
}

/// The module's library, loaded as a host loads it, for as long as this exists.
struct LoadedModule : FreshController {
    ~LoadedModule() { library.unload(); }

    host::ModuleLibrary library{XTMS_MODULE};
};

/// The module, connected to the simulated engine.
struct RunningModule : LoadedModule {
    RunningModule() {
        lifecycle.perform(host::Step::registration);
        lifecycle.perform(host::Step::connect);
    }

    ~RunningModule() {
        for (const auto step : {host::Step::stop, host::Step::disconnect, host::Step::terminate}) {
            lifecycle.perform(step);
        }
    }

    std::shared_ptr<xtmi::IServerSession> createSession() const {
        return xtmi::IXtmi::Connect()->createServerSession("benchmark");
    }

    simulator::Engine engine;
    host::Lifecycle lifecycle{library.module()};
};

struct KselClient final : xtmi::IKselStateClient {
    void kselStateClientRegistered() override { answered.raise(); }
    void kselStateClientUnregistered() override { answered.raise(); }
    void kselSlotInquired(const xtmi::KselSlot&) override { answered.raise(); }
    void failedToInquireKselSlot() override {
        failed = true;
        answered.raise();
    }

    void kselTurnedOff() override {}
    void failedToTurnOffKsel() override {}
    void kselTurnedOn() override {}
    void failedToTurnOnKsel() override {}
    void kselMediumCreated() override {}
    void failedToCreateKselMedium() override {}
    void kselMediumInUse() override {}
    void failedToUseKselMedium() override {}
    void kselMediumUnused() override {}
    void failedToUnuseKselMedium() override {}

    Signal answered;
    bool failed = false;
};

/// A client of a new KSEL state server, registered for as long as this exists.
struct KselRegistration {
    explicit KselRegistration(xtmi::IColorCalibration& calibration)
        : server(calibration.getKselStateServer()) {
        server->registerKselStateClient(client, "benchmark");
        client->answered.await();
    }

    ~KselRegistration() {
        server->unregisterKselStateClient();
        client->answered.await();
    }

    const std::shared_ptr<xtmi::IKselStateServer> server;
    const std::shared_ptr<KselClient> client = std::make_shared<KselClient>();
};

struct StatusClient final : xtmi::IPrinterStatusServerClient {
    void statusFlagChanged(bool) override { ++flags; }

    void printEngineStateChanged(const xtmi::PrintEngineStateInfo&) override {}
    void moduleStatusChanged(const xtmi::ModuleStatus&) override {}
    void statusValueChanged(xtmi::StatusValue) override {}
    void maintenanceRequiredChanged(xtmi::MaintenanceRequiredType) override {}
    void consumableChanged(const std::string&, std::int32_t, const xtmi::ConsumableStateInfo&) override {}
    void partStateChanged(const std::string&, const xtmi::PartStateInfo&) override {}
    void ambientTemperatureChanged(bool) override {}

    std::int64_t flags = 0;
};

/// An iteration delivers the same number of callbacks, however many sessions share them.
void timeFanOut(State& state, int sessions) {
    constexpr int callbacks = 200'000;
    RunningModule module;
    std::vector<std::shared_ptr<StatusClient>> clients;
    for (int session = 0; session < sessions; ++session) {
        module.createSession()->getPrinterStatus(clients.emplace_back(std::make_shared<StatusClient>()));
    }
    platform::waitUntilIdle();

    for ([[maybe_unused]] auto iteration : state) {
        for (int event = 0; event < callbacks / sessions; ++event) {
            module.engine.status().printerClients.tell(&IPrinterStatusClient::statusFlagEvent, true);
        }
        platform::waitUntilIdle();
    }
    for (const auto& client : clients) {
        require(client->flags == state.iterations() * (callbacks / sessions), "a callback was lost");
    }
}

/// As the system counts them. It may still list a thread for a moment after that was joined.
double threadsOfThisProcess() {
    platform::waitUntilIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return static_cast<double>(platform::listFolder("/proc/self/task").size());
}

}  // namespace

void postToActiveObject(State& state) {
    Signal done;
    const auto object = iface::ao::IObjectFactory::GetObjectFactory()->createActiveObject("Benchmark");
    timePosting(state, done, [&](auto work) { object->post(work); });
    platform::waitUntilIdle();
}

void postToAsioPool(State& state) {
    Signal done;
    boost::asio::thread_pool pool(1);
    timePosting(state, done, [&](auto work) { boost::asio::post(pool, work); });
}

void inquireKselSlot(State& state) {
    const RunningModule module;
    const auto session = module.createSession();
    const KselRegistration ksel(*session->getColorCalibration());
    for ([[maybe_unused]] auto iteration : state) {
        ksel.server->inquireKselSlot(1);
        ksel.client->answered.await();
    }
    require(!ksel.client->failed, "an inquiry failed");
}

// The inquiry of an empty slot is handed over six times: from the client to the state server, the KSEL server
// and the engine, and back the same way.
void handOverBetweenBareThreads(State& state) {
    enum Thread { client, stateServer, kselServer, engine, threads };
    std::array<Signal, threads> wake;
    const auto passOn = [&](Thread self, std::vector<Thread> nextOnes) {
        for (benchmark::IterationCount round = 0; round < state.max_iterations; ++round) {
            for (const Thread next : nextOnes) {
                wake[self].await();
                wake[next].raise();
            }
        }
    };
    const std::jthread first(passOn, stateServer, std::vector{kselServer, client});
    const std::jthread second(passOn, kselServer, std::vector{engine, stateServer});
    const std::jthread third(passOn, engine, std::vector{kselServer});

    for ([[maybe_unused]] auto iteration : state) {
        wake[stateServer].raise();
        wake[client].await();
    }
}

void fanOutToThousandSessions(State& state) {
    timeFanOut(state, 1000);
}

void fanOutToTenSessions(State& state) {
    timeFanOut(state, 10);
}

void countThreadsAfterChurn(State& state) {
    constexpr int rounds = 1000;
    const RunningModule module;
    const auto calibration = module.createSession()->getColorCalibration();
    for ([[maybe_unused]] auto iteration : state) {
        const double before = threadsOfThisProcess();
        for (int round = 0; round < rounds; ++round) {
            const KselRegistration ksel(*calibration);
        }
        state.counters["figure"] = threadsOfThisProcess() - before;
    }
}

}  // namespace vek::bench
