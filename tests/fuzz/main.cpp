// The fuzz target. A run feeds one kind of input, named by --kind=NAME, so that the kinds which take a
// thousand times longer than others do not starve those. All other arguments are libFuzzer's.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>

#include "tests/fuzz/harness.h"
#include "tests/fuzz/kinds.h"
#include "vek/platform/tracecontrol.h"

namespace vek::test::fuzz {
namespace {

struct Kind {
    const char* name;
    void (*feed)(const std::string&);
};

constexpr Kind kinds[] = {
    {"message", feedMessage},       {"information", feedInformation},   {"firmware", feedFirmware},
    {"console", feedConsole},       {"settingsfile", feedSettingsFile}, {"archive", feedArchive},
    {"entrynames", feedEntryNames}, {"settings", feedSettings},         {"service", feedService},
};

const Kind* chosen = nullptr;

const Kind& kindNamedIn(std::span<char*> arguments) {
    std::string names;
    for (const Kind& kind : kinds) {
        for (const char* argument : arguments) {
            if (argument == std::string("--kind=") + kind.name) {
                return kind;
            }
        }
        names += std::string(" ") + kind.name;
    }
    std::cerr << "usage: xtms-fuzz --kind=NAME [LIBFUZZER-ARGUMENT...]\nThe kinds:" << names << '\n';
    std::exit(EXIT_FAILURE);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    chosen = &kindNamedIn({*argv, static_cast<std::size_t>(*argc)});
    prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    // Traces read the input too, but take many times longer than all the rest.
    constexpr std::size_t inputsForEachTraced = 16;
    constexpr int allTraces = 3;
    trace::setLevel(std::hash<std::string>()(input) % inputsForEachTraced == 0 ? allTraces : 0);
    chosen->feed(input);
    return 0;
}

}  // namespace vek::test::fuzz
