#pragma once

#include <string>

#include "tests/support/files.h"

namespace vek::test {

struct Outcome {
    int status;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a shell command to its end.
Outcome runCommand(const std::string& command);

/// Runs the real host, with the real library, on `root`.
Outcome runHost(const TemporaryFolder& root, const std::string& arguments = {});

}  // namespace vek::test
