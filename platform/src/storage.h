#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace vek::platform {

/// Texts by key in a SQLite file, which is opened on first use. Safe from any thread. Whatever goes wrong is
/// a fatal entry and an empty or false result.
class Storage {
public:
    explicit Storage(std::string file);
    ~Storage();

    std::optional<std::string> read(const std::string& key);
    bool write(const std::string& key, const std::string& value);
    void close();

private:
    SQLite::Database& database();

    const std::string file_;
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace vek::platform
