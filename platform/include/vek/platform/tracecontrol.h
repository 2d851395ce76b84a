#pragma once

/// What the owner of the process decides about tracing. The module uses none of this.

#include <cstddef>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace vek::trace {

struct Entry {
    enum class Kind { trace, diagnostic, fatal };

    Kind kind;
    int severity;
    int code;
    std::string function;
    std::string tag;
    std::string text;
    /// The source file, as the log names it, and the line that wrote the entry.
    std::string file;
    int line;
};

/// Traces up to this level are written; 0, the start value, writes none. Other entries are always written.
void setLevel(int level);

/// Appends all entries to this file from now on, one line each: a line break in an entry is written as `\n`,
/// a carriage return as `\r` and another control character as `\xNN`. So are the line breaks beyond ASCII,
/// with a `\xNN` for each byte: the next line, the line separator and the paragraph separator in UTF-8, and a
/// byte 0x85 that is no part of a UTF-8 character. Every other byte is written as it is, a backslash too, so
/// that paths read as they are; an escape therefore cannot be told from the same characters typed. Throws if
/// the file cannot be opened.
void openLog(const boost::filesystem::path& file);
void closeLog();

/// Shows every entry to `observer`, one at a time; it must not trace. Without an observer, fatal entries go
/// to standard error.
void setObserver(std::function<void(const Entry&)> observer);

/// The number of fatal entries since the process started.
std::size_t fatalCount();

}  // namespace vek::trace
