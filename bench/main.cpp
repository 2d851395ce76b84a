// xtms-bench: holds the module against references that are measured in the same run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/measurements.h"

namespace vek::bench {
namespace {

using Measurement = void (*)(State&);

struct Row {
    const char* name;
    double goal;
    const char* unit;
    Measurement ours;
    /// The figure is ours divided by this one. Without one, ours is a count.
    Measurement reference;
    int iterations;
    int repetitions;
};

// A child's peak memory is never less than that of its parent at the time, so that row comes first.
constexpr Row rows[] = {
    {"memory", 64, "MiB", measureMemoryOfUpgrade, nullptr, 1, 3},
    {"post", 0.8, "x", postToActiveObject, postToAsioPool, 5, 15},
    {"inquiry", 1.25, "x", inquireKselSlot, handOverBetweenBareThreads, 1000, 15},
    {"fan-out", 1.5, "x", fanOutToThousandSessions, fanOutToTenSessions, 2, 9},
    {"console", 0.1, "x", parseConsoleLines, compilePatternsForEachLine, 100, 9},
    {"copy", 1.2, "x", copyWithCopyFile, copyWithPlainLoop, 1, 7},
    {"unpack", 1.0, "x", unpackWithUnzip, unpackWithInfoZip, 1, 5},
    {"churn", 0, "threads", countThreadsAfterChurn, nullptr, 1, 3},
};

/// Keeps the result of the latest run, and prints nothing.
class Result final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = runs.front();
        const auto counted = run.counters.find("figure");
        value = counted != run.counters.end() ? counted->second.value : run.GetAdjustedRealTime();
    }

    double value = 0;
};

double measure(Measurement measurement, int iterations) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("measurement", measurement)->Iterations(iterations)->UseRealTime();
    Result result;
    benchmark::RunSpecifiedBenchmarks(&result, "measurement");
    return result.value;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double figureOf(const Row& row) {
    std::vector<double> ours;
    std::vector<double> reference;
    // They take turns, so that a change in the machine's load meets both.
    for (int repetition = 0; repetition < row.repetitions; ++repetition) {
        ours.push_back(measure(row.ours, row.iterations));
        reference.push_back(row.reference != nullptr ? measure(row.reference, row.iterations) : 1);
    }
    return median(ours) / median(reference);
}

}  // namespace
}  // namespace vek::bench

/// The arguments name the rows to measure; with none, all are.
int main(int argc, char** argv) {
    using namespace vek::bench;

    const std::vector<std::string> chosen(argv + 1, argv + argc);
    for (const auto& name : chosen) {
        if (std::none_of(std::begin(rows), std::end(rows),
                         [&](const Row& row) { return row.name == name; })) {
            std::fprintf(stderr, "xtms-bench: there is no row '%s'\n", name.c_str());
            return EXIT_FAILURE;
        }
    }
    try {
        for (const Row& row : rows) {
            if (chosen.empty() || std::count(chosen.begin(), chosen.end(), row.name) != 0) {
                const double figure = figureOf(row);
                std::printf("%-8s %8.3f %-8s goal <= %-5g %s\n", row.name, figure, row.unit, row.goal,
                            figure <= row.goal ? "ok" : "short");
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xtms-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
