#pragma once

#include <map>
#include <string>

namespace vek::host {

/// Makes a zip archive, and the folders on the way to it, of files given by their paths within it.
void packArchive(const std::string& archive, const std::map<std::string, std::string>& files);

/// Puts the two archives of a firmware bundle where the module looks for them. The bundle is newer than the
/// simulated engine in some modules, and equal in others.
void layFirmwareBundle();

}  // namespace vek::host
