#include "service/replysinks.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr int zarpErrorCode = 11535;

/// A failure that ZARP's interface gives no name, and that is no fatal entry.
constexpr zarpi::Status unnamedQuietFailure{9};

/// Whether `status` is written as a fatal entry as well: every status is, but success and a few failures.
bool isFatal(zarpi::Status status) {
    using zarpi::Status;
    constexpr std::array quietStatuses{Status::ok, Status::refused, Status::noSuchEngineFile,
                                       Status::controllerFileError, unnamedQuietFailure};
    return std::find(quietStatuses.begin(), quietStatuses.end(), status) == quietStatuses.end();
}

}  // namespace

void StatusReplySink::reportStatus(zarpi::Status status) {
    std::ostringstream text;
    text << name_ << ':' << status;
    VEK_TRACE("%s: %s", name_.c_str(), text.str().c_str());
    if (isFatal(status)) {
        VEK_FATAL_AS(VEK_FATAL_SEVERITY, zarpErrorCode, "ZARP Error");
    }
    if (callback_) {
        callback_(status == zarpi::Status::ok);
    }
}

}  // namespace vek::dvcprx::xtms_halvo
