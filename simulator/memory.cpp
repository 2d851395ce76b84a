#include "simulator/memory.h"

#include <charconv>
#include <fstream>
#include <iomanip>

#include <boost/filesystem/operations.hpp>

#include "vek/platform/paths.h"
#include "vek/trace.h"

namespace vek::simulator {

boost::filesystem::path engineFolder() {
    return platform::root() / "engine";
}

Memory::Memory() {
    boost::filesystem::create_directories(engineFolder());
    std::ifstream in(file_.string());
    for (std::string name, value; in >> std::quoted(name) >> std::quoted(value);) {
        values_[name] = value;
    }
}

std::optional<std::string> Memory::text(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Memory::setText(const std::string& name, std::string value) {
    const std::lock_guard lock(mutex_);
    values_[name] = std::move(value);

    const std::string aside = file_.string() + ".new";
    std::ofstream out(aside);
    for (const auto& entry : values_) {
        out << std::quoted(entry.first) << ' ' << std::quoted(entry.second) << '\n';
    }
    out.close();
    if (!out) {
        VEK_FATAL("Cannot write %s", aside.c_str());
        return;
    }
    boost::filesystem::rename(aside, file_);
}

std::int32_t Memory::number(const std::string& name, std::int32_t untilWritten) const {
    std::int32_t value = untilWritten;
    if (const auto digits = text(name)) {
        std::from_chars(digits->data(), digits->data() + digits->size(), value);
    }
    return value;
}

}  // namespace vek::simulator
