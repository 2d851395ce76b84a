#pragma once

/// The zip library. Paths are drive-letter paths or native ones. Everything works on its caller's thread,
/// streams its data, and traces the reason of a failure.

#include <memory>
#include <string>
#include <vector>

#include "vek/reference.h"

namespace vek::proglibs::infozip {

inline constexpr int zip_ok = 0;
inline constexpr int zip_failed = 1;

/// Unpacks an archive into a folder that exists. After `zip_ok` all of it is on the disk; after `zip_failed`
/// the folder may hold a part of it. Nothing is ever written outside the folder, and no file grows beyond the
/// size that the archive gives for it.
///
/// An archive fails if an entry is a symbolic link, has a bad checksum or size, has contents under the name
/// of a folder, lies more than 64 folders deep, or has a name that would lead out of the folder; without
/// `overwrite`, also if an entry's file is there already.
class IInfoUnzip : public iface::IReference {
public:
    static std::shared_ptr<IInfoUnzip> CreateInfoUnZipPtr();

    virtual int unzip(std::string archive, std::string destination, bool overwrite) = 0;
    virtual int unzip(std::string archive, std::string destination, std::string password, bool overwrite) = 0;
};

/// What is to be packed, and where.
class IzipJob : public iface::IReference {
public:
    /// The arguments have no effect.
    static std::shared_ptr<IzipJob> CreateZipJobPtr(std::string, std::string, std::string, std::string, bool,
                                                    bool);

    virtual void setArchiveFile(std::string archive) = 0;
    /// A file, or a folder with all that is below it. It is stored without the folders above it.
    virtual void addEntry(std::string path) = 0;

    virtual const std::string& getArchiveFile() const = 0;
    virtual const std::vector<std::string>& getEntries() const = 0;
};

class IInfoZip : public iface::IReference {
public:
    static std::shared_ptr<IInfoZip> CreateInfoZipPtr();

    /// An older archive of the same name is replaced, once the new one is whole.
    virtual int run(std::shared_ptr<IzipJob> job) = 0;
};

}  // namespace vek::proglibs::infozip
