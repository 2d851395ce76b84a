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
    /// `text` is a sequence of lines, separated by "\n". The module reads the lines below, and passes over
    /// any other:
    ///
    /// - One that begins with "DLMODE NORMAL" or "DLMODE SAFE": the engine is in that download mode; the
    ///   first such line counts. Without one it is in neither: a backup or restore takes the files of the
    ///   normal mode, and the engine check of an upgrade asks the engine connector for download mode.
    /// - One that holds "TGMNAME", blanks and a NAME of letters, digits and "_": the engine's target name,
    ///   which is that of its model in the settings file; the last such line counts. Without one, an upgrade
    ///   that is not `unconditional` is abandoned, since the name of its firmware must be the target name.
    /// - One that holds "VERSION", blanks, a MODULE of letters, digits, "_" and "-", then "=", with or
    ///   without blanks on either side, and versions separated by ";", with no blank among or after them:
    ///   the versions of a firmware module that the engine has installed, each of four characters, alone or
    ///   behind a region and a language of two letters each, as in "JPjaV103". They are read only if the
    ///   target name is that of a model in the settings file. A module that the model expects, but that has
    ///   no such line, counts as having none, so that all of its files differ. A file of a module that is
    ///   neither reported nor expected is sent only by an upgrade that sends every file.
    /// - One that is "REGISTRED_BKUPNAME_N NAME", a blank, a quoted text and anything after, or the same with
    ///   "_S": a data file of the engine's normal or safe mode, which a backup fetches and a restore sends
    ///   back while the engine is in that mode. NAME reaches up to the last blank before a quoted text, and
    ///   must be a plain file name: any other fails the run. Without such a line for the engine's mode, a
    ///   backup or restore has no file to move.
    virtual void reportInfo(const std::string& text) = 0;
    virtual ~IInfoReply() = default;
};

class IStatusReply {
public:
    virtual void reportStatus(Status status) = 0;
    virtual ~IStatusReply() = default;
};

/// A request may be made from any thread and returns at once. Its reply object is called exactly once, on any
/// thread, and kept until then. A path is a full drive-letter path on the controller, such as
/// `D:\vek\repro\swdl\temp\R617-USenV102-LANG.bin`; `vek/platform/paths.h` tells where it lies.
class IZarpClient : public IReference {
public:
    /// Formats the whole disk with the format file of the firmware bundle.
    virtual void formatDisk(const std::string& formatFilePath, std::shared_ptr<IStatusReply> reply) = 0;
    /// `partition` is "HDDFormatBOOTDEV", the engine's boot device.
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
