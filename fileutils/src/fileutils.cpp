#include "fileutils/src/fileutils.h"

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>

#include "fileutils/src/attempt.h"
#include "vek/platform/files.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

namespace fs = boost::filesystem;
using platform::EntryKind;
using platform::joinPath;
using platform::kindOf;
using platform::listFolder;

/// The name of the first entry that `matches`; empty if there is none, or no such folder.
template <class Predicate>
std::string findName(const std::string& folder, Predicate matches) {
    if (kindOf(folder) == EntryKind::none) {
        return {};
    }
    const auto names = listFolder(folder);
    const auto found = std::find_if(names.begin(), names.end(), matches);
    return found == names.end() ? std::string() : *found;
}

}  // namespace

bool existsDir(const std::string& path) {
    return attempt([&] { return kindOf(path) == EntryKind::folder; });
}

bool checkFile(const std::string& folder, const std::string& fileName) {
    return attempt([&] { return holdsEntry(folder, fileName); });
}

bool holdsEntry(const std::string& folder, const std::string& name) {
    return !findEntry(folder, name).empty();
}

std::string findEntry(const std::string& folder, const std::string& name) {
    return findName(folder, [&](const std::string& entry) { return boost::iequals(entry, name); });
}

bool checkExtensions(const std::string& folder, const std::list<std::string>& extensions) {
    for (const auto& name : listFolder(folder)) {
        const std::string extension = fs::path(name).extension().string();
        if (std::none_of(extensions.begin(), extensions.end(), [&](const std::string& allowed) {
                return boost::iequals(extension, '.' + allowed);
            })) {
            VEK_TRACE("NOT OK: %s", name.c_str());
            return false;
        }
    }
    return true;
}

boost::optional<std::string> findAnyEntry(const std::string& folder) {
    const auto names = listFolder(folder);
    if (names.empty()) {
        return boost::none;
    }
    return joinPath(folder, names.front());
}

std::string findFileFuzzy(const std::string& folder, const std::string& part) {
    return attempt([&] {
        return findName(folder, [&](const std::string& name) { return boost::contains(name, part); });
    });
}

std::string findFolderFuzzy(const std::string& folder, const std::string& part) {
    for (const auto& name : listFolder(folder)) {
        std::string path = joinPath(folder, name);
        if (boost::contains(fs::path(name).stem().string(), part) && kindOf(path) == EntryKind::folder) {
            return path;
        }
    }
    return {};
}

void create(const std::string& folder) {
    attempt([&] {
        if (kindOf(folder) == EntryKind::none) {
            platform::makeFolders(folder);
        }
    });
}

void createDir(const std::string& folder) {
    if (existsDir(folder)) {
        VEK_TRACE_AT(3, "Path: [%s] already exists", folder.c_str());
        return;
    }
    VEK_TRACE_AT(3, "Path: [%s] being created", folder.c_str());
    attempt([&] { platform::makeFolder(folder); });
}

void createFiles(const std::string& folder, const std::list<std::string>& names) {
    create(folder);
    for (const auto& name : names) {
        attempt([&] { platform::File(joinPath(folder, name), platform::File::Mode::write).write(name); });
    }
}

void emptyDir(const fs::path& folder) {
    attempt([&] {
        if (existsDir(folder.string())) {
            // In a native path, a name that holds a backslash cannot be taken for a way out of the folder.
            const fs::path native = platform::nativePath(folder.string());
            for (const auto& name : listFolder(native.string())) {
                removeNode(native / name);
            }
        }
    });
}

void removeDir(const fs::path& folder) {
    attempt([&] {
        if (existsDir(folder.string())) {
            if (!platform::isLink(folder.string())) {
                // Only its owner can do this, but others may be allowed to empty it all the same.
                attempt([&] { platform::makeWritable(folder.string()); }, trace::CallSite("removeDir"));
                emptyDir(folder);
            }
            platform::removeEntry(folder.string());
        }
    });
}

void removeNode(const fs::path& node) {
    try {
        platform::makeWritable(node.string());
    } catch (const platform::FileError& error) {
        VEK_TRACE("ERROR: [path=%s] [errno=%d]", node.string().c_str(), error.code().value());
        return;
    }
    if (existsDir(node.string())) {
        removeDir(node);
    } else {
        attempt([&] { platform::removeEntry(node.string()); });
    }
}

}  // namespace vek::dvcprx::xtms_halvo
