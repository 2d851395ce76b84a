/*
 * Acts out an engine's file requests on folders under engineFolder() and reports each outcome
 * through a reply object. Status requests pass through answer(), which wraps the work for the
 * responder; the Treatment it is called with decides whether the work runs, is refused or is
 * damaged. The information request goes to the responder directly, since it yields a text. The
 * lock guards the received firmware names, the module lines and the claimed text, while the atomic
 * download mode selects the data folder at the time the work runs.
 */
#include "simulator/zarp.h"

#include <array>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem/operations.hpp>

#include "simulator/memory.h"
#include "vek/platform/files.h"

namespace vek::simulator {
namespace {

namespace fs = boost::filesystem;
using platform::File;
using zarpi::Status;

// The names come back sorted, which dataFile() needs for its binary search. A folder that cannot
// be opened gives no names, as the iterator then starts at its end.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    boost::system::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (fs::is_regular_file(entry, ignored)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void emptyFilesIn(const fs::path& folder) {
    for (const auto& name : filesIn(folder)) {
        // The file is cut to nothing but not deleted, so its name stays registered and can still
        // be fetched or sent afterwards.
        fs::resize_file(folder / name, 0);
    }
}

void copy(const std::string& from, const std::string& to) {
    constexpr std::size_t blockSize = 65536;
    File source(from, File::Mode::read);
    File destination(to, File::Mode::write);
    std::array<char, blockSize> buffer;
    for (auto block = source.read(buffer); !block.empty(); block = source.read(buffer)) {
        destination.write(block);
    }
    destination.close();
}

/// The engine takes a file over only when all of it has arrived.
void receive(const std::string& source, const fs::path& destination) {
    // This path lies outside the data and firmware folders, so a half-copied file does not show up
    // among the registered ones.
    const fs::path arriving = engineFolder() / "arriving";
    fs::create_directories(destination.parent_path());
    copy(source, arriving.string());
    // The rename replaces an older file in one step. If the copy throws, this is not reached and
    // the destination keeps what it had.
    fs::rename(arriving, destination);
}

}  // namespace

fs::path Zarp::dataFolder(bool safe) {
    return engineFolder() / "data" / (safe ? "safe" : "normal");
}

fs::path Zarp::firmwareFolder() {
    return engineFolder() / "firmware";
}

std::shared_ptr<zarpi::IZarpClient> Zarp::getClient(const std::string& name) {
    responder_.record("zarp client " + name);
    // The pointer has no owner: it neither keeps this object alive nor deletes it, so the Zarp
    // must outlive the clients it hands out.
    return {std::shared_ptr<void>(), this};
}

void Zarp::formatDisk(const std::string& formatFilePath, std::shared_ptr<zarpi::IStatusReply> reply) {
    answer("zarp format disk " + formatFilePath, std::move(reply), [formatFilePath] {
        if (platform::kindOf(formatFilePath) != platform::EntryKind::file) {
            return Status::controllerFileError;
        }
        emptyFilesIn(dataFolder(false));
        emptyFilesIn(dataFolder(true));
        return Status::ok;
    });
}

void Zarp::formatPartition(const std::string& partition, std::shared_ptr<zarpi::IStatusReply> reply) {
    answer("zarp format partition " + partition, std::move(reply), [this, partition] {
        if (partition != "HDDFormatBOOTDEV") {
            return Status::refused;
        }
        emptyFilesIn(currentDataFolder());
        return Status::ok;
    });
}

void Zarp::fetchFile(const std::string& engineFile, const std::string& destinationPath,
                     std::shared_ptr<zarpi::IStatusReply> reply) {
    const auto fetch = [this, engineFile, destinationPath] {
        const fs::path file = dataFile(engineFile);
        if (file.empty()) {
            return Status::noSuchEngineFile;
        }
        copy(file.string(), destinationPath);
        return Status::ok;
    };
    // The damage does the full fetch first and then cuts the copy to half, rounding down: 5 bytes
    // become 2. For an unknown engine file there is no copy to cut.
    answer("zarp fetch " + engineFile, std::move(reply), fetch, [fetch, destinationPath] {
        if (fetch() == Status::ok) {
            fs::resize_file(platform::nativePath(destinationPath), platform::fileSize(destinationPath) / 2);
        }
    });
}

void Zarp::sendFile(const std::string& engineFile, const std::string& sourcePath,
                    std::shared_ptr<zarpi::IStatusReply> reply) {
    answer("zarp send " + engineFile, std::move(reply), [this, engineFile, sourcePath] {
        const fs::path file = dataFile(engineFile);
        if (file.empty()) {
            return Status::noSuchEngineFile;
        }
        receive(sourcePath, file);
        return Status::ok;
    });
}

void Zarp::transferFirmwareFile(const std::string& path, std::shared_ptr<zarpi::IStatusReply> reply) {
    answer("zarp firmware " + path, std::move(reply), [this, path] {
        const std::string name = platform::nativePath(path).filename().string();
        receive(path, firmwareFolder() / name);
        // Locked after the transfer, so a name is listed once its file is in place and a slow copy
        // does not hold up other users of the lock.
        const std::lock_guard lock(mutex_);
        // A name that arrives again moves to the end: A, B, A is taken as B, A.
        std::erase(receivedFirmware_, name);
        receivedFirmware_.push_back(name);
        return Status::ok;
    });
}

void Zarp::requestInfo(std::shared_ptr<zarpi::IInfoReply> reply) {
    responder_.answer("zarp info", [this, reply = std::move(reply)](Treatment treatment) {
        const std::string text = treatment == Treatment::fail ? std::string() : info();
        reply->reportInfo(treatment == Treatment::garble ? boost::to_lower_copy(text) : text);
    });
}

void Zarp::setModuleInformation(std::string lines) {
    const std::lock_guard lock(mutex_);
    moduleInformation_ = std::move(lines);
}

std::vector<std::string> Zarp::takeReceivedFirmware() {
    const std::lock_guard lock(mutex_);
    return std::exchange(receivedFirmware_, {});
}

void Zarp::claimInfo(std::optional<std::string> text) {
    const std::lock_guard lock(mutex_);
    claimedInfo_ = std::move(text);
}

void Zarp::answer(std::string request, std::shared_ptr<zarpi::IStatusReply> reply,
                  std::function<Status()> work, std::function<void()> damage) {
    const auto statusOf = [work = std::move(work), damage = std::move(damage)](Treatment treatment) {
        try {
            if (treatment == Treatment::garble) {
                if (damage) {
                    damage();
                }
                return Status::transferDamaged;
            }
            return treatment == Treatment::normal ? work() : Status::refused;
        } catch (const platform::FileError&) {
            // This covers the damage as well, so a garbled fetch whose copy throws a FileError
            // ends here and not as transferDamaged.
            return Status::controllerFileError;
        }
    };
    responder_.answer(std::move(request), [reply = std::move(reply), statusOf](Treatment treatment) {
        reply->reportStatus(statusOf(treatment));
    });
}

std::string Zarp::info() {
    const std::lock_guard lock(mutex_);
    if (claimedInfo_) {
        return *claimedInfo_;
    }
    std::string text = moduleInformation_;
    // The mode is read once, since another thread could change it between the two comparisons.
    if (const DownloadMode mode = downloadMode_; mode != DownloadMode::none) {
        text += mode == DownloadMode::safe ? "DLMODE SAFE\n" : "DLMODE NORMAL\n";
    }
    // Both folders are listed whatever the mode is, normal first; a file x there gives the line
    // REGISTRED_BKUPNAME_N x "Engine data".
    for (const bool safe : {false, true}) {
        for (const auto& name : filesIn(dataFolder(safe))) {
            text += std::string("REGISTRED_BKUPNAME_") + (safe ? "S " : "N ") + name + " \"Engine data\"\n";
        }
    }
    return text;
}

fs::path Zarp::currentDataFolder() const {
    // Without a download mode the normal folder is used.
    return dataFolder(downloadMode_ == DownloadMode::safe);
}

fs::path Zarp::dataFile(const std::string& name) const {
    const fs::path folder = currentDataFolder();
    const auto names = filesIn(folder);
    // Listed names have no folder part, so a name such as ../x is not found and gives the empty
    // path.
    return std::binary_search(names.begin(), names.end(), name) ? folder / name : fs::path();
}

}  // namespace vek::simulator
