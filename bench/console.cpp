#include <boost/regex.hpp>

#include "bench/measurements.h"
#include "vorn/bootrom/code/src/bootrom.h"

namespace vek::bench {
namespace {

/// Of an installation. All but the last match one pattern.
const std::string lines[] = {
    "DLM,----- Download Mode -----",
    "DLM,////Upload 'R617-XXxxV102-SYSMAIN.bin'. Do not cut power.////",
    "DLM,[SYSMAIN] Writing 40%",
    "DLM,[SYSMAIN] Upgrading complete",
    "DLM,[BOOTROM] OK",
    "ECODE,E602,0001",
    "DLM,+++++ REBOOT +++++",
    "DLM,checking the file system",
};

template <class CountMatches>
void matchLines(State& state, CountMatches countMatches) {
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t matches = 0;
        for (const auto& line : lines) {
            matches += countMatches(line);
        }
        require(matches == std::size(lines) - 1, "the console lines were not recognised");
    }
}

}  // namespace

void parseConsoleLines(State& state) {
    matchLines(state, [](const std::string& line) { return dvcprx::vorn::Bootrom::parse(line).size(); });
}

void compilePatternsForEachLine(State& state) {
    matchLines(state, [](const std::string& line) {
        std::size_t matches = 0;
        for (const auto& pattern : dvcprx::vorn::bootromPatterns()) {
            boost::smatch groups;
            matches += boost::regex_match(line, groups, boost::regex(pattern.second)) ? 1 : 0;
        }
        return matches;
    });
}

}  // namespace vek::bench
