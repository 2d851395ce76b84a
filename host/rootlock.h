#pragma once

#include <string>

namespace vek::host {

/// Keeps other hosts out of a root folder for as long as it exists. The lock is on the folder itself, so it
/// leaves no file there, and it ends with the process, however that ends.
class RootLock {
public:
    /// Makes the folder if it is missing. Throws `Failure` if another host has it.
    explicit RootLock(const std::string& root);
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;
    ~RootLock();

private:
    int descriptor_;
};

}  // namespace vek::host
