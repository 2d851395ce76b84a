/*
 * Brings the process to a known state before an input is fed, and turns a broken promise into an
 * abort. The helpers work on state of the whole process: the root, the trace observer, the
 * installed settings and the file interceptor. The root has to be set before startAfresh runs,
 * because that empties whatever folder the root then names. Judge and Fence watch from callbacks,
 * so a failure ends the process inside the step that caused it.
 */
#include "tests/fuzz/harness.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <boost/filesystem/operations.hpp>

#include "tests/support/files.h"
#include "text/text.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/filecontrol.h"
#include "vek/platform/paths.h"
#include "vek/platform/services.h"
#include "vek/platform/tracecontrol.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::test::fuzz {
namespace {

namespace fs = boost::filesystem;
using platform::FileStep;

/// How the fatal entries begin that bad input may cause. An exception in posted work is a fatal entry too,
/// and is not among them.
constexpr std::string_view refusals[] = {
    "Invalid engine firmware present on controller",
    "Key '",
    "Key of type '",
    "Unzipping engine firmware",
};

void judge(const trace::Entry& entry) {
    if (entry.kind == trace::Entry::Kind::fatal) {
        require(std::any_of(std::begin(refusals), std::end(refusals),
                            [&](std::string_view refusal) { return entry.text.starts_with(refusal); }),
                "no fatal entry such as: " + entry.text);
    }
}

// The file is read on the first call only. Later calls install the same object again, which puts
// it back in force after other settings were installed.
void installSampleSettings() {
    static const auto sample = std::make_shared<platform::EngineSettings>(
        platform::parseEngineSettings(readFile(XTMS_ENGINE_SETTINGS)));
    platform::install<platform::EngineSettings>(sample);
}

/// To open a file may make it, too; that shows when it is written or closed.
bool changesFiles(FileStep::Kind kind) {
    using enum FileStep::Kind;
    return kind == write || kind == close || kind == makeFolder || kind == makeWritable || kind == remove ||
           kind == rename;
}

}  // namespace

void prepareProcess() {
    // Static, so that the folder outlives this call and serves until the process exits.
    static const TemporaryFolder root;
    platform::setRoot(root.path());
    trace::setObserver(judge);
    startAfresh();
}

void require(bool kept, std::string_view promise) {
    if (!kept) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

std::vector<std::string> linesOf(std::string_view text) {
    const auto lines = dvcprx::text::lines(text);
    // Drops one empty last line and no more, so "a", "b", "" becomes "a", "b". Reading back()
    // relies on text::lines giving at least one line, even for empty text.
    return {lines.begin(), lines.end() - (lines.back().empty() ? 1 : 0)};
}

void startAfresh() {
    fs::remove_all(platform::root());
    for (const char* drive : {"C:", "D:"}) {
        fs::create_directories(platform::nativePath(drive));
    }
    installSampleSettings();
    dvcprx::vorn::FWVersioning::buildVQDVersionTable({}, {});
}

Fence::Fence(std::initializer_list<std::string> folders) {
    std::vector<std::string> prefixes;
    for (const auto& folder : folders) {
        prefixes.push_back(platform::nativePath(folder).string() + '/');
    }
    // The prefixes are captured by value, since the interceptor is called long after the
    // constructor has returned.
    platform::setFileInterceptor([prefixes](const FileStep& step) {
        if (changesFiles(step.kind)) {
            // Normalised first, so that ".." cannot lead out of a folder whose name the path
            // begins with. The slash at the end of both sides keeps "swdl2" from passing for
            // "swdl", and lets the folder itself count as inside.
            const std::string path = step.path.lexically_normal().string() + '/';
            require(std::any_of(prefixes.begin(), prefixes.end(),
                                [&](const std::string& prefix) { return path.starts_with(prefix); }),
                    "nothing is changed at " + path);
        }
    });
}

Fence::~Fence() {
    platform::setFileInterceptor({});
}

}  // namespace vek::test::fuzz
