/*
 * Feeds the unpacking functions with arbitrary bytes and with well-formed archives that have
 * arbitrary entry names. Both ways end in checkUnpacking(), which starts from fresh folders,
 * unpacks, and requires that nothing but files and folders was made and that nothing landed
 * outside the destination. The archives for the names are put together in memory by archiveOf(),
 * so that this input varies the names and not the zip structure.
 */
#include <climits>
#include <cstdint>

#include <boost/crc.hpp>
#include <boost/filesystem/operations.hpp>

#include "fileutils/src/fileutils.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/kinds.h"
#include "tests/support/files.h"
#include "vek/platform/paths.h"

namespace vek::test::fuzz {
namespace {

namespace fs = boost::filesystem;
using platform::nativePath;

constexpr const char* archive = R"(C:\archive.zip)";
constexpr const char* destination = R"(D:\destination)";
/// That of the encrypted seed, which scripts/fuzz makes.
constexpr const char* password = "sample";

// The lowest byte comes first: field<2>(258) gives the bytes 2 and 1. Bits beyond the width are
// dropped.
template <std::size_t width>
std::string field(std::uint64_t value) {
    std::string bytes;
    for (; bytes.size() < width; value >>= CHAR_BIT) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

/// What an entry's local header and its record in the directory have in common, for one that is stored as it
/// is: from the version that it needs to the length of its extra field.
std::string description(const std::string& name, const std::string& contents) {
    constexpr std::uint16_t version = 10;
    boost::crc_32_type checksum;
    checksum.process_bytes(contents.data(), contents.size());
    // The size stands twice, packed and unpacked, which are equal for stored contents. The whole
    // description takes 26 bytes.
    return field<2>(version) + field<8>(0) + field<4>(checksum()) + field<4>(contents.size()) +
           field<4>(contents.size()) + field<2>(name.size()) + field<2>(0);
}

std::ptrdiff_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

template <class Unpack>
void checkUnpacking(const std::string& bytes, Unpack unpack) {
    startAfresh();
    writeFile(archive, bytes);
    create(destination);

    const Fence fence{destination};
    const bool unpacked = unpack();
    require(existsDir(destination) == unpacked, "the destination stays exactly if the archive is unpacked");
    // The root holds C: and D:, C: holds the archive, and D: holds the destination or, after a
    // failure, nothing.
    require(entriesIn(platform::root()) == 2 && entriesIn(nativePath("C:")) == 1 &&
                entriesIn(nativePath("D:")) == (unpacked ? 1 : 0),
            "nothing lands outside the destination");
    if (unpacked) {
        for (const auto& entry : fs::recursive_directory_iterator(nativePath(destination))) {
            // The link itself is looked at; following it would let a link to a file pass as a
            // file.
            const fs::file_type type = entry.symlink_status().type();
            require(type == fs::regular_file || type == fs::directory_file,
                    "only files and folders are made");
        }
    }
}

}  // namespace

std::string archiveOf(const std::vector<std::string>& names) {
    std::string entries;
    std::string directory;
    for (const auto& name : names) {
        // The record needs the offset of its entry, so it is written before the entry is appended.
        // For the names a and b the offsets are 0 and 32: 4 + 26 bytes of header, then the name
        // and the contents, which are the name again.
        directory +=
            "PK\1\2" + field<2>(0) + description(name, name) + field<10>(0) + field<4>(entries.size()) + name;
        entries += "PK\3\4" + description(name, name) + name + name;
    }
    return entries + directory + "PK\5\6" + field<4>(0) + field<2>(names.size()) + field<2>(names.size()) +
           field<4>(directory.size()) + field<4>(entries.size()) + field<2>(0);
}

void feedArchive(const std::string& bytes) {
    checkUnpacking(bytes, [] { return unzip(archive, destination); });
    checkUnpacking(bytes, [] { return unzipEncrypted(archive, destination, password); });
}

void feedEntryNames(const std::string& text) {
    checkUnpacking(archiveOf(linesOf(text)), [] { return unzip(archive, destination); });
}

}  // namespace vek::test::fuzz
