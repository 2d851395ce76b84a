#pragma once

/// ZARP, the service that tells about the engine's files and firmware, and moves files to and from it.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::iface::zarpi {

/// Every value but `ok` is a failure, also those that have no name here.
enum class Status : std::int32_t {
    ok = 0,
    refused = 1,
    transferDamaged = 2,
    noSuchEngineFile = 3,
    controllerFileError = 5,
};

std::ostream& operator<<(std::ostream& stream, Status status);

class IInfoReply {
public:
    /// `text` is a sequence of lines, separated by "\n".
    virtual void reportInfo(const std::string& text) = 0;
    virtual ~IInfoReply() = default;
};

class IStatusReply {
public:
    virtual void reportStatus(Status status) = 0;
    virtual ~IStatusReply() = default;
};

/// A request may be made from any thread and returns at once. Its reply object is called exactly once, on any
/// thread, and kept until then. A path is a full path on the controller.
class IZarpClient : public IReference {
public:
    virtual void formatDisk(const std::string& formatFilePath, std::shared_ptr<IStatusReply> reply) = 0;
    virtual void formatPartition(const std::string& partition, std::shared_ptr<IStatusReply> reply) = 0;
    virtual void reserved3() {}
    /// After a failure, a part of the file may lie at `destinationPath`.
    virtual void fetchFile(const std::string& engineFile, const std::string& destinationPath,
                           std::shared_ptr<IStatusReply> reply) = 0;
    virtual void sendFile(const std::string& engineFile, const std::string& sourcePath,
                          std::shared_ptr<IStatusReply> reply) = 0;
    virtual void transferFirmwareFile(const std::string& path, std::shared_ptr<IStatusReply> reply) = 0;
    virtual void reserved7() {}
    virtual void reserved8() {}
    virtual void reserved9() {}
    virtual void requestInfo(std::shared_ptr<IInfoReply> reply) = 0;
};

class IZarp : public IReference {
public:
    static std::shared_ptr<IZarp> Connect() { return platform::installed<IZarp>(); }

    virtual std::shared_ptr<IZarpClient> getClient(const std::string& name) = 0;
};

}  // namespace vek::iface::zarpi
