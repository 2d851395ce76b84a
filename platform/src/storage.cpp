#include "storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <boost/filesystem/operations.hpp>

#include "vek/platform/paths.h"
#include "vek/trace.h"

namespace vek::platform {

Storage::Storage(std::string file) : file_(std::move(file)) {}

Storage::~Storage() = default;

std::optional<std::string> Storage::read(const std::string& key) {
    const std::lock_guard lock(mutex_);
    try {
        SQLite::Statement query(database(), "SELECT value FROM item WHERE key = ?");
        query.bind(1, key);
        if (query.executeStep()) {
            return query.getColumn(0).getString();
        }
    } catch (const std::runtime_error& error) {
        VEK_FATAL("%s: cannot read '%s': %s", file_.c_str(), key.c_str(), error.what());
    }
    return std::nullopt;
}

bool Storage::write(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    try {
        SQLite::Statement update(database(), "INSERT OR REPLACE INTO item (key, value) VALUES (?, ?)");
        update.bind(1, key);
        update.bind(2, value);
        update.exec();
        return true;
    } catch (const std::runtime_error& error) {
        VEK_FATAL("%s: cannot write '%s': %s", file_.c_str(), key.c_str(), error.what());
        return false;
    }
}

void Storage::close() {
    const std::lock_guard lock(mutex_);
    database_.reset();
}

SQLite::Database& Storage::database() {
    if (!database_) {
        constexpr int busyTimeoutMs = 5000;
        const auto file = nativePath(file_);
        boost::filesystem::create_directories(file.parent_path());
        auto opened = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
        opened->exec("CREATE TABLE IF NOT EXISTS item (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        database_ = std::move(opened);
    }
    return *database_;
}

}  // namespace vek::platform
