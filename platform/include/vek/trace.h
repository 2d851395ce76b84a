#pragma once

/// The tracing library. Every function may be called from any thread, and every function returns: a fatal
/// entry does not end the process.

#include <string>
#include <string_view>

/// A fatal or diagnostic entry that is formatted but not yet written.
struct KyeReport {
    int severity;  ///< 0 for a diagnostic entry.
    int code;
    std::string text;
};

/// Whether traces of this level (1 to 3, 3 being the most detailed) are written.
bool trace_enabled(int level);

[[gnu::format(printf, 1, 2)]] std::string kye_trc_msg(const char* format, ...);
void kye_trc_log(const char* file, int line, std::string_view function, const char* tag,
                 std::string_view text);

[[gnu::format(printf, 2, 3)]] KyeReport kye_sds_msg(int code, const char* format, ...);

// These two are exported under their plain names, so that they can be looked up at run time.
[[gnu::format(printf, 3, 4)]] KyeReport kye_sds_fatal(int severity, int code, const char* format,
                                                      ...) __asm__("kye_sds_fatal");
void kye_sds_log(const KyeReport& report, const char* file, int line, std::string_view function,
                 const char* tag) __asm__("kye_sds_log");

namespace vek::trace {

/// The file that holds the tracing library.
inline constexpr const char* libraryFileName = "libvek_platform.so";

/// The qualified name within a compiler's function signature: "a::B::f" of "void a::B::f(int)". A lambda
/// goes by the function that it is written in.
std::string functionName(std::string_view signature);

/// Where a call is written, as a default argument of the called function takes it: the calling function's
/// own name, without its class and namespaces, and the file and line of the call.
class CallSite {
public:
    explicit CallSite(std::string_view caller = __builtin_FUNCTION(),
                      const char* callersFile = __builtin_FILE(), int callersLine = __builtin_LINE())
        : function(caller), file(callersFile), line(callersLine) {}

    std::string_view function;
    const char* file;
    int line;
};

}  // namespace vek::trace

// The macros below write under `VEK_TRACE_TAG`, and a fatal entry of `VEK_FATAL` with `VEK_FATAL_SEVERITY`
// and `VEK_FATAL_CODE`. Whoever uses them defines these three for itself.

#define VEK_FUNCTION ::vek::trace::functionName(__PRETTY_FUNCTION__)

/// Writes a trace on behalf of `function`, as from `file` and `line`. Nothing is evaluated while the level is
/// off.
#define VEK_TRACE_FROM(file, line, function, level, ...)                                    \
    do {                                                                                    \
        if (::trace_enabled(level)) {                                                       \
            ::kye_trc_log(file, line, function, VEK_TRACE_TAG, ::kye_trc_msg(__VA_ARGS__)); \
        }                                                                                   \
    } while (false)
#define VEK_TRACE_FOR(function, level, ...) VEK_TRACE_FROM(__FILE__, __LINE__, function, level, __VA_ARGS__)
#define VEK_TRACE_AT(level, ...) VEK_TRACE_FOR(VEK_FUNCTION, level, __VA_ARGS__)
#define VEK_TRACE(...) VEK_TRACE_AT(2, __VA_ARGS__)

/// Writes a report of `kye_sds_fatal` or `kye_sds_msg` on behalf of `function`, as from `file` and `line`.
#define VEK_REPORT_FROM(file, line, function, report) \
    ::kye_sds_log(report, file, line, function, VEK_TRACE_TAG)
#define VEK_REPORT_FOR(function, report) VEK_REPORT_FROM(__FILE__, __LINE__, function, report)
#define VEK_FATAL_AS(severity, code, ...) \
    VEK_REPORT_FOR(VEK_FUNCTION, ::kye_sds_fatal(severity, code, __VA_ARGS__))
#define VEK_FATAL_FROM(file, line, function, ...) \
    VEK_REPORT_FROM(file, line, function, ::kye_sds_fatal(VEK_FATAL_SEVERITY, VEK_FATAL_CODE, __VA_ARGS__))
#define VEK_FATAL_FOR(function, ...) VEK_FATAL_FROM(__FILE__, __LINE__, function, __VA_ARGS__)
#define VEK_FATAL(...) VEK_FATAL_FOR(VEK_FUNCTION, __VA_ARGS__)
#define VEK_DIAGNOSTIC(code, ...) VEK_REPORT_FOR(VEK_FUNCTION, ::kye_sds_msg(code, __VA_ARGS__))
