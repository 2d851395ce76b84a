#include "vek/trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

#include "immortal.h"
#include "vek/platform/tracecontrol.h"

namespace vek::trace {
namespace {

using platform::immortal;

std::atomic<int> highestLevel{0};
std::atomic<std::size_t> fatalEntries{0};

struct Destinations {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> log;
    std::function<void(const Entry&)> observer;
};

[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, std::va_list arguments) {
    std::va_list forMeasuring;
    va_copy(forMeasuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, forMeasuring);
    va_end(forMeasuring);
    if (length < 0) {
        return format;
    }
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string heading(const Entry& entry) {
    switch (entry.kind) {
        case Entry::Kind::fatal:
            return fmt::format("FATAL({}, {})", entry.severity, entry.code);
        case Entry::Kind::diagnostic:
            return fmt::format("NOTE({})", entry.code);
        case Entry::Kind::trace:
            break;
    }
    return "TRACE";
}

std::string fileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// `text` with its line breaks and other control characters written out, so that an entry takes one line and
/// no text can pass for an entry of its own.
std::string oneLine(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n') {
            written += "\\n";
        } else if (character == '\r') {
            written += "\\r";
        } else if (code < 0x20 || code == 0x7f) {
            written += fmt::format("\\x{:02x}", code);
        } else {
            written += character;
        }
    }
    return written;
}

void write(const Entry& entry) {
    const std::string text = oneLine(fmt::format("{} {} {}:{} {}: {}", heading(entry), entry.tag, entry.file,
                                                 entry.line, entry.function, entry.text));
    auto& destinations = immortal<Destinations>();
    const std::lock_guard lock(destinations.mutex);
    if (destinations.log) {
        destinations.log->info(text);
    }
    if (destinations.observer) {
        destinations.observer(entry);
    } else if (entry.kind == Entry::Kind::fatal) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void eraseAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

}  // namespace

std::string functionName(std::string_view signature) {
    std::string text(signature);
    eraseAll(text, "(anonymous namespace)::");
    eraseAll(text, "{anonymous}::");

    std::string name;
    int templateDepth = 0;
    for (const char character : text) {
        if (character == '<' || character == '>') {
            templateDepth += character == '<' ? 1 : -1;
        } else if (templateDepth > 0) {
            continue;
        } else if (character == '(') {
            break;
        } else if (character == ' ' || character == '*' || character == '&') {
            name.clear();  // That was the return type.
        } else {
            name += character;
        }
    }
    return name;
}

void setLevel(int level) {
    highestLevel = level;
}

void openLog(const boost::filesystem::path& file) {
    auto log = std::make_unique<spdlog::logger>(
        "trace", std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string()));
    log->set_pattern("%Y-%m-%d %H:%M:%S.%e [%t] %v");
    log->flush_on(spdlog::level::info);  // The entries before a crash are the ones that are wanted.

    auto& destinations = immortal<Destinations>();
    const std::lock_guard lock(destinations.mutex);
    destinations.log = std::move(log);
}

void closeLog() {
    auto& destinations = immortal<Destinations>();
    const std::lock_guard lock(destinations.mutex);
    destinations.log.reset();
}

void setObserver(std::function<void(const Entry&)> observer) {
    auto& destinations = immortal<Destinations>();
    const std::lock_guard lock(destinations.mutex);
    destinations.observer = std::move(observer);
}

std::size_t fatalCount() {
    return fatalEntries;
}

}  // namespace vek::trace

using vek::trace::Entry;

bool trace_enabled(int level) {
    return level <= vek::trace::highestLevel.load(std::memory_order_relaxed);
}

std::string kye_trc_msg(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = vek::trace::formatted(format, arguments);
    va_end(arguments);
    return text;
}

void kye_trc_log(const char* file, int line, std::string_view function, const char* tag,
                 std::string_view text) {
    vek::trace::write({Entry::Kind::trace, 0, 0, std::string(function), tag, std::string(text),
                       vek::trace::fileName(file), line});
}

KyeReport kye_sds_msg(int code, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    KyeReport report{0, code, vek::trace::formatted(format, arguments)};
    va_end(arguments);
    return report;
}

KyeReport kye_sds_fatal(int severity, int code, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    KyeReport report{severity, code, vek::trace::formatted(format, arguments)};
    va_end(arguments);
    return report;
}

void kye_sds_log(const KyeReport& report, const char* file, int line, std::string_view function,
                 const char* tag) {
    const auto kind = report.severity == 0 ? Entry::Kind::diagnostic : Entry::Kind::fatal;
    if (kind == Entry::Kind::fatal) {
        ++vek::trace::fatalEntries;
    }
    vek::trace::write({kind, report.severity, report.code, std::string(function), tag, report.text,
                       vek::trace::fileName(file), line});
}
