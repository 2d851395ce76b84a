#include "vek/platform/paths.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include "filestep.h"
#include "immortal.h"

namespace vek::platform {
namespace {

namespace fs = boost::filesystem;

struct Root {
    std::mutex mutex;
    fs::path folder;
};

std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return upper;
}

bool hasDrive(std::string_view path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 && path[1] == ':';
}

std::vector<std::string_view> namesAlong(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of(pathSeparators));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            if (!names.empty()) {
                names.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
    }
    return names;
}

fs::path entryOf(const fs::path& folder, std::string_view name) {
    fs::path asWritten = folder / std::string(name);
    boost::system::error_code error;
    if (fs::exists(fs::symlink_status(asWritten, error))) {
        return asWritten;
    }
    const std::string wanted = upperCase(name);
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (upperCase(entry->path().filename().string()) == wanted) {
            return entry->path();
        }
    }
    return asWritten;
}

}  // namespace

fs::path root() {
    auto& current = immortal<Root>();
    const std::lock_guard lock(current.mutex);
    return current.folder;
}

void setRoot(const fs::path& folder) {
    auto& current = immortal<Root>();
    const std::lock_guard lock(current.mutex);
    current.folder = fs::absolute(folder);
}

fs::path nativePath(std::string_view path) {
    if (!hasDrive(path)) {
        return std::string(path);
    }
    fs::path native = root() / upperCase(path.substr(0, 1));
    for (const auto name : namesAlong(path.substr(2))) {
        native = entryOf(native, name);
    }
    return native;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty()) {
        path += hasDrive(folder) ? '\\' : '/';
    }
    return path.append(name);
}

std::string lastComponent(std::string_view path) {
    const auto separator = path.find_last_of(pathSeparators);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

bool isPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:\0"sv) == std::string_view::npos;
}

std::vector<std::string> listFolder(std::string_view folder) {
    const fs::path native = nativePath(folder);
    beginStep(FileStep::Kind::list, native);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(native)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& left, const std::string& right) {
        return std::pair(upperCase(left), left) < std::pair(upperCase(right), right);
    });
    return names;
}

}  // namespace vek::platform
