#pragma once

#include <string>
#include <string_view>

#include "vek/trace.h"

namespace vek::lang {

class Assertion {
public:
    static constexpr int severity = 1;
    static constexpr int code = 11504;

    /// Writes a fatal entry, and returns.
    static void fatal(const char* tag, const char* file, std::string_view function, int line,
                      const std::string& text) {
        kye_sds_log({severity, code, text}, file, line, function, tag);
    }
};

}  // namespace vek::lang

#define VEK_ASSERTION_FAILED(text) \
    ::vek::lang::Assertion::fatal(VEK_TRACE_TAG, __FILE__, VEK_FUNCTION, __LINE__, text)

/// Raises "`text`: [`condition`]" unless the condition holds, and tells whether it does.
#define VEK_ASSERT(condition, text) ((condition) || (VEK_ASSERTION_FAILED(text ": [" #condition "]"), false))
