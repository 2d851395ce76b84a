#pragma once

#include <string_view>

#include <boost/filesystem/path.hpp>

namespace vek::platform {

inline constexpr std::string_view traceLogFile = R"(C:\vek\repro\log\xtms.log)";

/// The platform, brought up on a root folder: the drives, the trace log, the stores and the other services of
/// the controller itself. The engine's services are not among them. A process has one at a time.
class Controller {
public:
    /// Throws if the root cannot be used.
    explicit Controller(const boost::filesystem::path& root);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();
};

}  // namespace vek::platform
