#pragma once

/// The controller's folders. The module names them by drive-letter paths; this is the one place that maps
/// such a path to a folder under the root: `C:\vek` is `ROOT/C/vek`.

#include <string>
#include <string_view>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace vek::platform {

inline constexpr std::string_view pathSeparators = "\\/";

/// The folder that holds the drives.
boost::filesystem::path root();
void setRoot(const boost::filesystem::path& folder);

/// Where `path` lies on this machine. In a drive-letter path either separator will do, `..` stops at the
/// drive, and each name is matched against what exists without regard to case; a name that matches nothing is
/// kept as written. A path with no drive letter is a native one and is returned as it is.
boost::filesystem::path nativePath(std::string_view path);

/// The path of an entry of `folder`, joined with a backslash unless the folder is a native one.
std::string joinPath(std::string_view folder, std::string_view name);

/// What follows the last separator: the whole of a path without one, nothing of a path that ends in one.
std::string lastComponent(std::string_view path);

/// Whether `name` can only mean an entry of the folder that it is joined to: it is not empty, `.` or `..`,
/// and holds no separator, colon or null character.
bool isPlainName(std::string_view name);

/// The names in a folder, sorted without regard to case. Throws `boost::filesystem::filesystem_error`.
std::vector<std::string> listFolder(std::string_view folder);

}  // namespace vek::platform
