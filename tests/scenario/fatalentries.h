#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "tests/scenario/faults.h"

namespace vek::test {

/// Collects the fatal entries for as long as it exists, and fails the test on those that are left at its end.
class FatalEntries {
public:
    FatalEntries();
    ~FatalEntries();

    /// Drops the entries with which the module is meant to answer these faults.
    void excuse(const Faults& faults);

private:
    void excuse(const std::string& pattern, int most);

    std::mutex mutex_;
    std::vector<std::string> texts_;
};

}  // namespace vek::test
