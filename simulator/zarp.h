#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/zarpi.h"

namespace vek::simulator {

/// The engine's files, and ZARP, which reaches them. The files that are registered for backup are whatever
/// lies in the two data folders.
///
/// The request lines are "zarp info", "zarp fetch FILE", "zarp send FILE", "zarp firmware PATH", "zarp format
/// partition NAME" and "zarp format disk PATH". A request that fails is `refused`; one that is garbled ends
/// as `transferDamaged` and, if it is a fetch, leaves half of the file. Information that fails is an empty
/// text; garbled, it has no line that can be understood.
class Zarp final : public zarpi::IZarp, public zarpi::IZarpClient {
public:
    enum class DownloadMode { none, normal, safe };

    /// `ROOT/engine/data/safe` or `ROOT/engine/data/normal`.
    static boost::filesystem::path dataFolder(bool safe);
    /// `ROOT/engine/firmware`, where the firmware files that were transferred lie.
    static boost::filesystem::path firmwareFolder();

    explicit Zarp(Responder& responder) : responder_(responder) {}

    std::shared_ptr<zarpi::IZarpClient> getClient(const std::string& name) override;

    /// Empties the data files of both modes.
    void formatDisk(const std::string& formatFilePath, std::shared_ptr<zarpi::IStatusReply> reply) override;
    /// Empties the data files of the current mode.
    void formatPartition(const std::string& partition, std::shared_ptr<zarpi::IStatusReply> reply) override;
    void fetchFile(const std::string& engineFile, const std::string& destinationPath,
                   std::shared_ptr<zarpi::IStatusReply> reply) override;
    void sendFile(const std::string& engineFile, const std::string& sourcePath,
                  std::shared_ptr<zarpi::IStatusReply> reply) override;
    void transferFirmwareFile(const std::string& path, std::shared_ptr<zarpi::IStatusReply> reply) override;
    void requestInfo(std::shared_ptr<zarpi::IInfoReply> reply) override;

    DownloadMode downloadMode() const { return downloadMode_; }
    void setDownloadMode(DownloadMode mode) { downloadMode_ = mode; }
    /// The lines of the information that tell the target name and the versions.
    void setModuleInformation(std::string lines);
    /// The names of the firmware files that have arrived since the last call, in the order they came.
    std::vector<std::string> takeReceivedFirmware();
    /// From now on the information is this text, whatever is true; without a text, the truth again.
    void claimInfo(std::optional<std::string> text);

private:
    /// Answers with the status of `work`, unless the request is to be mistreated.
    void answer(std::string request, std::shared_ptr<zarpi::IStatusReply> reply,
                std::function<zarpi::Status()> work, std::function<void()> damage = {});
    std::string info();
    boost::filesystem::path currentDataFolder() const;
    /// Empty if the current mode has no such file.
    boost::filesystem::path dataFile(const std::string& name) const;

    Responder& responder_;
    std::atomic<DownloadMode> downloadMode_{DownloadMode::none};
    std::mutex mutex_;
    std::optional<std::string> claimedInfo_;
    std::string moduleInformation_;
    std::vector<std::string> receivedFirmware_;
};

}  // namespace vek::simulator
