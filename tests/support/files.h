#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/filesystem/path.hpp>

namespace vek::test {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const boost::filesystem::path& path() const { return path_; }

private:
    const boost::filesystem::path path_;
};

// `path` is a drive-letter path or a native one.
/// Makes the folders on the way, too.
void writeFile(std::string_view path, std::string_view contents);
/// Throws if there is no such file.
std::string readFile(std::string_view path);

/// The contents of files, by paths such as "sub/a.bin" within some folder.
using Tree = std::map<std::string, std::string>;

void writeTree(std::string_view folder, const Tree& files);
/// Empty if there is no such folder.
Tree readTree(std::string_view folder);

}  // namespace vek::test
