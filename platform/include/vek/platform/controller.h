#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <boost/filesystem/path.hpp>

namespace vek::platform {

inline constexpr std::string_view traceLogFile = R"(C:\vek\repro\log\xtms.log)";

/// Thrown by `Controller` when another one holds its root.
class RootInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The platform, brought up on a root folder: the drives, the trace log, the stores and the other services of
/// the controller itself. The engine's services are not among them. A process has one at a time.
///
/// A controller holds its root, so that no other host works on it at the same time: it locks a file inside
/// the root that it opens for writing, which a network file system honours too. The lock belongs to this
/// controller alone, so a second one on the root is refused in this process as in any other, and it ends when
/// the controller does, or with the process, however that ends. The file stays in the root.
class Controller {
public:
    /// Makes the root if it is missing. Throws `RootInUse` if another controller holds it, a
    /// `std::system_error` whose text says so if the root cannot be made or opened, and something else if it
    /// cannot be used otherwise.
    explicit Controller(const boost::filesystem::path& root);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();

    /// Whether the root held nothing but its lock file when this controller took it, as a root that was
    /// missing or has been emptied does, before this controller made its drives and its log there.
    bool rootWasNew() const { return rootWasNew_; }

private:
    /// An open file with a lock on it, for as long as this exists.
    class RootLock;
    std::unique_ptr<RootLock> rootLock_;
    bool rootWasNew_;
};

}  // namespace vek::platform
