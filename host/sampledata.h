#pragma once

#include <boost/filesystem/path.hpp>

namespace vek::host {

/// Copies `engineSettings` to where the module looks for it.
void layEngineSettings(const boost::filesystem::path& engineSettings);

/// Gives a new root all that the jobs need to have something to show. Call it before the engine is made.
void laySampleData(const boost::filesystem::path& engineSettings);

}  // namespace vek::host
