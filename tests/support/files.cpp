#include "tests/support/files.h"

#include <fstream>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "vek/platform/paths.h"

namespace vek::test {

namespace fs = boost::filesystem;

TemporaryFolder::TemporaryFolder()
    : path_(fs::temp_directory_path() / fs::unique_path("xtms-test-%%%%%%%%%%%%")) {
    fs::create_directory(path_);
}

TemporaryFolder::~TemporaryFolder() {
    boost::system::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(std::string_view path, std::string_view contents) {
    const fs::path file = platform::nativePath(path);
    fs::create_directories(file.parent_path());
    std::ofstream out(file.string(), std::ios::binary);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << contents << std::flush;
}

std::string readFile(std::string_view path) {
    const std::ifstream in(platform::nativePath(path).string(), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + std::string(path));
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeTree(std::string_view folder, const Tree& files) {
    fs::create_directories(platform::nativePath(folder));
    for (const auto& [path, contents] : files) {
        writeFile((platform::nativePath(folder) / path).string(), contents);
    }
}

Tree readTree(std::string_view folder) {
    const fs::path top = platform::nativePath(folder);
    Tree files;
    if (fs::exists(top)) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (fs::is_regular_file(entry)) {
                files[entry.path().lexically_relative(top).string()] = readFile(entry.path().string());
            }
        }
    }
    return files;
}

}  // namespace vek::test
