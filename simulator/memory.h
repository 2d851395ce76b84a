#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace vek::simulator {

/// `ROOT/engine`, where the engine keeps whatever outlasts a run.
boost::filesystem::path engineFolder();

/// The engine's non-volatile memory: texts and numbers by name. Safe from any thread.
class Memory {
public:
    Memory();

    std::optional<std::string> text(const std::string& name) const;
    void setText(const std::string& name, std::string value);

    std::int32_t number(const std::string& name, std::int32_t untilWritten = 0) const;
    void setNumber(const std::string& name, std::int32_t value) { setText(name, std::to_string(value)); }

private:
    const boost::filesystem::path file_ = engineFolder() / "memory.txt";
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
};

}  // namespace vek::simulator
