#include "vek/plon.h"

#include <array>
#include <string_view>

#include "builtins.h"
#include "storage.h"
#include "vek/platform/services.h"

namespace plon {
namespace {

struct KeyValueStore {
    vek::platform::Storage storage{R"(C:\vek\repro\data\settings.db)"};
};

struct KeyFamily {
    std::string_view mark;
    const char* type;
};

// The first family whose mark occurs in a key holds. The password's comes first, so that it is never stored.
constexpr std::array keyFamilies{
    KeyFamily{"zitra#", "method"},
    KeyFamily{"ShiftingOffset", "method"},
    KeyFamily{"ATTR_", "rem"},
};

std::shared_ptr<KeyValueStore> store() {
    auto installed = vek::platform::installed<KeyValueStore>();
    if (!installed) {
        throw std::logic_error("The key/value store is used while no controller is up.");
    }
    return installed;
}

}  // namespace

std::string keyType(const std::string& key) {
    for (const auto& family : keyFamilies) {
        if (key.find(family.mark) != std::string::npos) {
            return family.type;
        }
    }
    return "unknown";
}

std::string read(const std::string& key) {
    return store()->storage.read(key).value_or("");
}

bool write(const std::string& key, const std::string& value) {
    return store()->storage.write(key, value);
}

void disconnect() {
    store()->storage.close();
}

}  // namespace plon

void vek::platform::installKeyValueStore() {
    install<plon::KeyValueStore>(std::make_shared<plon::KeyValueStore>());
}
