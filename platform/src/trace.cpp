#include "vek/trace.h"

#include <algorithm>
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

/// The length of the UTF-8 character at the start of `text`, or 0 if a well-formed one does not start there.
/// Well-formed means written in as few bytes as it needs, neither a surrogate nor beyond U+10FFFF.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        secondLow = lead == 0xe0 ? 0xa0 : secondLow;
        secondHigh = lead == 0xed ? 0x9f : secondHigh;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        secondLow = lead == 0xf0 ? 0x90 : secondLow;
        secondHigh = lead == 0xf4 ? 0x8f : secondHigh;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xbf) {
            return 0;
        }
    }
    return length;
}

/// Whether `character`, a UTF-8 character or a byte that is no part of one, is written as `\xNN` for each of
/// its bytes: a control character of ASCII; the next line, the line separator or the paragraph separator of
/// Unicode, at which a reader that splits lines as Unicode does would split; or a byte 0x85 alone, which a
/// reader that takes such bytes as Latin-1 reads as the next line. Inside another character, such as U+00C5
/// (C3 85), 0x85 is only a part of it.
bool isEscaped(std::string_view character) {
    if (character.size() == 1) {
        const auto code = static_cast<unsigned char>(character.front());
        return code < 0x20 || code == 0x7f || code == 0x85;
    }
    return character == "\xc2\x85" || character == "\xe2\x80\xa8" || character == "\xe2\x80\xa9";
}

/// `text` with its line breaks and other control characters written out, so that an entry takes one line and
/// no text can pass for an entry of its own. Any other byte is written as it is.
std::string oneLine(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const std::string_view character = rest.substr(0, std::max<std::size_t>(utf8Length(rest), 1));
        at += character.size();
        if (character == "\n") {
            written += "\\n";
        } else if (character == "\r") {
            written += "\\r";
        } else if (isEscaped(character)) {
            for (const char part : character) {
                written += fmt::format("\\x{:02x}", static_cast<unsigned char>(part));
            }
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
