#include <stdexcept>
#include <sys/stat.h>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "vek/infozip.h"
#include "vek/platform/files.h"
#include "ziparchive.h"

namespace vek::proglibs::infozip {
namespace {

using platform::EntryKind;

constexpr std::size_t blockSize = std::size_t{256} * 1024;
/// An entry's attributes have the mode that it had on a POSIX system in their upper half.
constexpr int posixModeShift = 16;
/// The time to make a chain of folders grows with the cube of its length: one long name could take minutes.
constexpr std::size_t deepestFolder = 64;

[[noreturn]] void refuse(const std::string& name, const char* reason) {
    throw std::runtime_error("'" + name + "' " + reason);
}

/// An entry of an archive that is known to stay within the folder it is unpacked into.
struct Entry {
    zip_uint64_t index;
    zip_uint64_t size;
    std::vector<std::string> folders;
    /// Empty in the entry of a folder.
    std::string file;
};

Entry examine(const Archive& archive, zip_uint64_t index) {
    zip_stat_t status;
    zip_uint32_t attributes = 0;
    archive.require(zip_stat_index(archive.get(), index, 0, &status) == 0 && status.name != nullptr &&
                    zip_file_get_external_attributes(archive.get(), index, 0, nullptr, &attributes) == 0);
    const std::string name = status.name;
    if (S_ISLNK(attributes >> posixModeShift)) {
        refuse(name, "is a symbolic link");
    }

    // libzip 1.7 would refuse these too, but leaks the archive's source when it does.
    if (zip_encryption_method_supported(status.encryption_method, /*encode=*/0) == 0) {
        refuse(name, "is encrypted in an unknown way");
    }
    if (zip_compression_method_supported(status.comp_method, /*compress=*/0) == 0) {
        refuse(name, "is compressed in an unknown way");
    }

    std::vector<std::string> parts;
    boost::split(parts, name, boost::is_any_of(platform::pathSeparators));
    if (parts.front().empty()) {
        refuse(name, "is not a relative path");
    }
    const bool isFolder = parts.back().empty();
    if (isFolder && status.size != 0) {
        refuse(name, "is a folder with contents");
    }

    Entry entry{index, status.size, {}, {}};
    for (const auto& part : parts) {
        if (platform::isPlainName(part)) {
            entry.folders.push_back(part);
        } else if (!part.empty() && (part != "." || &part == &parts.back())) {
            refuse(name, "leads out of the folder");
        }
    }
    if (!isFolder) {
        entry.file = entry.folders.back();
        entry.folders.pop_back();
    }
    if (entry.folders.size() > deepestFolder) {
        refuse(name, "lies too deep");
    }
    return entry;
}

class Unpacking {
public:
    Unpacking(const std::string& archive, const char* password, bool overwrite)
        : archive_(archive, ZIP_RDONLY), password_(password), overwrite_(overwrite) {}

    void into(const std::string& destination) {
        if (platform::kindOf(destination) != EntryKind::folder) {
            refuse(destination, "is not a folder");
        }
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
            unpack(examine(archive_, index), destination);
        }
        // Syncing last lets the system write one file while the next is being inflated.
        platform::syncTree(destination);
    }

private:
    void unpack(const Entry& entry, std::string path) {
        for (const auto& folder : entry.folders) {
            path = platform::joinPath(path, folder);
            if (platform::isLink(path)) {
                refuse(path, "is a symbolic link");
            }
            platform::makeFolder(path);
        }
        if (!entry.file.empty()) {
            // Mapped once, since mapping a name that is not there yet costs a listing of its folder.
            const std::string file = platform::nativePath(platform::joinPath(path, entry.file)).string();
            makeWayFor(file);
            extract(entry, file);
        }
    }

    /// Removes what is there, since writing into it would also change any other name that it has.
    void makeWayFor(const std::string& file) const {
        if (platform::isLink(file) || platform::kindOf(file) != EntryKind::none) {
            if (!overwrite_) {
                refuse(file, "is there already");
            }
            platform::removeEntry(file);
        }
    }

    void extract(const Entry& entry, const std::string& path) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(
            zip_fopen_index_encrypted(archive_.get(), entry.index, 0, password_), zip_fclose);
        archive_.require(source != nullptr);

        platform::File file(path, platform::File::Mode::write);
        zip_uint64_t written = 0;
        // Only the read that follows the last byte reports a bad checksum.
        while (const zip_int64_t count = zip_fread(source.get(), block_.data(), block_.size())) {
            if (count < 0) {
                throw std::runtime_error(entry.file + ": " + zip_file_strerror(source.get()));
            }
            written += count;
            if (written > entry.size) {
                break;
            }
            file.write({block_.data(), static_cast<std::size_t>(count)});
        }
        if (written != entry.size) {
            refuse(entry.file, "does not have the size that the archive gives");
        }
        file.close();
    }

    const Archive archive_;
    const char* const password_;
    const bool overwrite_;
    std::vector<char> block_ = std::vector<char>(blockSize);
};

class InfoUnzip final : public IInfoUnzip {
public:
    int unzip(std::string archive, std::string destination, bool overwrite) override {
        return resultOf(archive, [&] { Unpacking(archive, nullptr, overwrite).into(destination); });
    }

    int unzip(std::string archive, std::string destination, std::string password, bool overwrite) override {
        return resultOf(archive, [&] { Unpacking(archive, password.c_str(), overwrite).into(destination); });
    }
};

}  // namespace

std::shared_ptr<IInfoUnzip> IInfoUnzip::CreateInfoUnZipPtr() {
    return std::make_shared<InfoUnzip>();
}

}  // namespace vek::proglibs::infozip
