#pragma once

/// The key/value store, lasting across runs. Safe from any thread; a failure of the disk is a fatal entry.

#include <string>

namespace plon {

/// "rem" for a key whose value is kept in the store, "method" for one that stands for an operation on the
/// engine, else "unknown".
std::string keyType(const std::string& key);

/// Empty for a key that was never written.
std::string read(const std::string& key);
/// Tells whether the store took the value. A failure is a fatal entry of the store's, and the store keeps the
/// value that it had; the caller tells nobody of the new one.
bool write(const std::string& key, const std::string& value);

/// Closes the store. The next read or write opens it again.
void disconnect();

}  // namespace plon
