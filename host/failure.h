#pragma once

#include <stdexcept>

namespace vek::host {

/// Something did not go as asked. The text is for the user.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vek::host
