#pragma once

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

}  // namespace vek::test
