#include "vek/platform/files.h"

#include <array>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include "bench/measurements.h"
#include "fileutils/src/fileutils.h"
#include "simulator/memory.h"
#include "tests/support/hostprocess.h"

namespace vek::bench {
namespace {

namespace fs = boost::filesystem;
namespace module = dvcprx::xtms_halvo;
using platform::nativePath;

constexpr std::uint64_t mebibyte = 1U << 20U;

/// Writes bytes that pack to about half their size, as firmware does, and puts them on the disk.
void writeImage(const fs::path& path, std::uint64_t mebibytes) {
    std::minstd_rand random;
    std::string block(mebibyte, '\0');
    std::generate(block.begin(), block.end(), [&] { return static_cast<char>(random() >> 27U); });

    fs::create_directories(path.parent_path());
    platform::File file(path.string(), platform::File::Mode::write);
    for (std::uint64_t written = 0; written < mebibytes; ++written) {
        file.write(block);
    }
    file.sync();
}

std::uint64_t bytesBelow(const fs::path& folder) {
    std::uint64_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        bytes += is_regular_file(entry) ? file_size(entry) : 0;
    }
    return bytes;
}

void run(const std::string& command) {
    const test::Outcome outcome = test::runCommand(command);
    require(outcome.status == 0, command + ": " + outcome.output);
}

std::string quoted(const fs::path& path) {
    return '\'' + path.string() + '\'';
}

/// Times `fill`, which must put that much into the empty folder that it is given.
template <class Fill>
void timeFilling(State& state, std::uint64_t mebibytes, Fill fill) {
    const test::TemporaryFolder destination;
    sync();
    for ([[maybe_unused]] auto iteration : state) {
        fill(destination.path());
    }
    require(bytesBelow(destination.path()) == mebibytes * mebibyte, "the data did not arrive");
}

struct FileToCopy {
    static constexpr std::uint64_t mebibytes = 256;

    FileToCopy() { writeImage(path, mebibytes); }

    const test::TemporaryFolder folder;
    const fs::path path = folder.path() / "image.bin";
};

struct BundleToUnpack {
    static constexpr std::uint64_t mebibytes = 128;

    BundleToUnpack() {
        constexpr int files = 8;
        for (int file = 0; file < files; ++file) {
            writeImage(folder.path() / "R617" / (std::to_string(file) + ".bin"), mebibytes / files);
        }
        run("cd " + quoted(folder.path()) + " && zip -q -1 -r " + quoted(path) + " R617");
    }

    const test::TemporaryFolder folder;
    const fs::path path = folder.path() / "bundle.zip";
};

/// Made once, for all repetitions of both sides.
template <class Input>
const fs::path& pathOf() {
    static const Input input;
    return input.path;
}

/// Runs the host's job "upgrade", and returns its peak resident memory in bytes.
double peakMemoryOfUpgrade(const fs::path& root) {
    const std::string command =
        "exec " + quoted(XTMS_HOST) + " --root " + quoted(root) + " upgrade >/dev/null";
    const std::array<const char*, 4> arguments{"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    require(posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()),
                         environ) == 0,
            "cannot start the host");
    int status = 0;
    rusage usage{};
    require(wait4(child, &status, 0, &usage) == child && status == 0, "the upgrade failed");
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

}  // namespace

void copyWithCopyFile(State& state) {
    const fs::path& source = pathOf<FileToCopy>();
    timeFilling(state, FileToCopy::mebibytes, [&](const fs::path& folder) {
        module::copyFile(source.filename().string(), source.parent_path().string(), folder.string());
    });
}

void copyWithPlainLoop(State& state) {
    const fs::path& source = pathOf<FileToCopy>();
    timeFilling(state, FileToCopy::mebibytes, [&](const fs::path& folder) {
        std::array<char, 10'240> block{};  // The size that `copyFile` uses.
        const int in = open(source.c_str(), O_RDONLY);
        const int out = open((folder / source.filename()).c_str(), O_WRONLY | O_CREAT, 0600);
        for (ssize_t count = 0; (count = read(in, block.data(), block.size())) > 0;) {
            require(write(out, block.data(), count) == count, "cannot write");
        }
        require(fsync(out) == 0 && close(out) == 0 && close(in) == 0, "cannot sync");
    });
}

void unpackWithUnzip(State& state) {
    const fs::path& bundle = pathOf<BundleToUnpack>();
    timeFilling(state, BundleToUnpack::mebibytes,
                [&](const fs::path& folder) { module::unzip(bundle.string(), folder.string()); });
}

void unpackWithInfoZip(State& state) {
    const fs::path& bundle = pathOf<BundleToUnpack>();
    timeFilling(state, BundleToUnpack::mebibytes, [&](const fs::path& folder) {
        run("unzip -q " + quoted(bundle) + " -d " + quoted(folder) + " && sync --file-system " +
            quoted(folder));
    });
}

void measureMemoryOfUpgrade(State& state) {
    constexpr std::uint64_t mebibytes = 512;
    const test::TemporaryFolder root;
    platform::setRoot(root.path());
    host::laySampleData(XTMS_ENGINE_SETTINGS);

    // One of the sample bundle's newer files is replaced by a large one.
    const test::TemporaryFolder work;
    const std::string large = "R617_sample/R617/R617-XXxxV102-SYSMAIN.bin";
    writeImage(work.path() / large, mebibytes);
    run("cd " + quoted(work.path()) + " && zip -q -1 --move " +
        quoted(nativePath(R"(D:\vek\repro\swdl\HalvoEngineFirmware.zip)")) + " " + large);

    for ([[maybe_unused]] auto iteration : state) {
        state.counters["figure"] = peakMemoryOfUpgrade(root.path()) / mebibyte;
    }
    require(bytesBelow(simulator::engineFolder() / "firmware") >= mebibytes * mebibyte,
            "the engine did not get the large file");
}

}  // namespace vek::bench
