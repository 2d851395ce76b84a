#include "service/replysinks.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr int zarpErrorCode = 11535;

bool isFatal(zarpi::Status status) {
    constexpr std::array quietStatuses{0, 1, 3, 5, 9};
    return std::find(quietStatuses.begin(), quietStatuses.end(), static_cast<std::int32_t>(status)) ==
           quietStatuses.end();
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
