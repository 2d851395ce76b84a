#include <boost/filesystem/exception.hpp>

#include "tests/support/controllertest.h"
#include "vek/platform/paths.h"

namespace vek::test {
namespace {

using Paths = ControllerTest;

TEST_F(Paths, MapsDriveLetterPathsBelowTheRoot) {
    writeFile(R"(D:\Swdl\Fw\a.bin)", "");
    const std::pair<const char*, const char*> cases[] = {
        {R"(D:\Swdl\Fw\a.bin)", "D/Swdl/Fw/a.bin"},
        {R"(d:/SWDL\fw//A.BIN)", "D/Swdl/Fw/a.bin"},
        {R"(D:\swdl\New\.\File\)", "D/Swdl/New/File"},
        {R"(D:\swdl\fw\..\..\..\..\etc)", "D/etc"},
        {"D:", "D"},
    };
    for (const auto& [path, belowRoot] : cases) {
        EXPECT_EQ(platform::nativePath(path), platform::root() / belowRoot) << path;
    }
    EXPECT_EQ(platform::nativePath("/native/../Path"), "/native/../Path");
}

TEST_F(Paths, ListsAFolderSortedWithoutRegardToCase) {
    for (const std::string name : {"b", "C", "a"}) {
        writeFile(R"(D:\folder\)" + name, "");
    }
    EXPECT_THAT(platform::listFolder(R"(D:\FOLDER)"), ElementsAre("a", "b", "C"));
    EXPECT_THROW(platform::listFolder(R"(D:\missing)"), boost::filesystem::filesystem_error);
}

}  // namespace
}  // namespace vek::test
