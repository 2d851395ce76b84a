// Turns a failed Boost assertion into a fatal entry.

#include <cstdio>

#include <boost/assert.hpp>

#include "vek/platform/library.h"
#include "vek/trace.h"

namespace {

template <class Function>
Function* tracingEntryPoint(const char* name) {
    return reinterpret_cast<Function*>(vek::platform::findEntryPoint(vek::trace::libraryFileName, name));
}

}  // namespace

void boost::assertion_failed_msg(const char* expr, const char* msg, const char* function, const char* file,
                                 long line) {
    constexpr const char* format = "assertion (%s) failed: %s";
    auto* const fatal = tracingEntryPoint<decltype(kye_sds_fatal)>("kye_sds_fatal");
    auto* const log = tracingEntryPoint<decltype(kye_sds_log)>("kye_sds_log");
    if (fatal == nullptr || log == nullptr) {
        std::fprintf(stderr, format, expr, msg);
        return;
    }
    log(fatal(VEK_FATAL_SEVERITY, VEK_FATAL_CODE, format, expr, msg), file, static_cast<int>(line), function,
        "BOOST");
}

void boost::assertion_failed(const char* expr, const char* function, const char* file, long line) {
    assertion_failed_msg(expr, "", function, file, line);
}
