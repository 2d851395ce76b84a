#pragma once

/// The measurements behind the benchmark's rows. One that is timed gives the time of an iteration; one that
/// counts sets the counter "figure". Each throws if the work that it measured was not really done.

#include <stdexcept>

#include <benchmark/benchmark.h>

#include "host/sampledata.h"
#include "tests/support/files.h"
#include "vek/platform/controller.h"
#include "vek/platform/enginesettings.h"

namespace vek::bench {

using benchmark::State;

void postToActiveObject(State& state);
void postToAsioPool(State& state);
void inquireKselSlot(State& state);
void handOverBetweenBareThreads(State& state);
void fanOutToThousandSessions(State& state);
void fanOutToTenSessions(State& state);
void countThreadsAfterChurn(State& state);

void parseConsoleLines(State& state);
void compilePatternsForEachLine(State& state);

void copyWithCopyFile(State& state);
void copyWithPlainLoop(State& state);
void unpackWithUnzip(State& state);
void unpackWithInfoZip(State& state);
void measureMemoryOfUpgrade(State& state);

inline void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

/// The platform on a new root, with tracing off.
struct FreshController {
    FreshController() {
        host::layEngineSettings(XTMS_ENGINE_SETTINGS);
        platform::loadEngineSettings();
    }

    const test::TemporaryFolder root;
    const platform::Controller controller{root.path()};
};

}  // namespace vek::bench
