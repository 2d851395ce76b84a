#include <boost/filesystem/operations.hpp>

#include "tests/support/controllertest.h"
#include "tests/support/hostprocess.h"

namespace vek::test {
namespace {

namespace fs = boost::filesystem;

class UpgradeJob : public testing::Test {
protected:
    std::string inRoot(const char* path) const { return (root.path() / path).string(); }

    const TemporaryFolder root;
};

TEST_F(UpgradeJob, SendsTheFilesThatDifferAndThenFindsNothingToDo) {
    const Outcome first = runHost(root, "upgrade");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("transferring STK-XXxxV401-MAIN.bin done"));

    Tree newer = readTree(inRoot("D/vek/repro/swdl/fw/R617_sample/R617"));
    for (const char* other : {"R617-XXxxV100-FONTS.bin", "R617-JPjaV102-LANG.bin", "R617-XXxxV300-FUSER.bin",
                              "R617-XXxxV150-SCANCTL.bin", "FIN-XXxxV100-MAIN.bin"}) {
        EXPECT_EQ(newer.erase(other), 1U) << other;
    }
    EXPECT_TRUE(readTree(inRoot("engine/firmware")) == newer);

    fs::remove_all(inRoot("engine/firmware"));
    const Outcome second = runHost(root, "upgrade");
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("the engine is up to date"));
    EXPECT_FALSE(fs::exists(inRoot("engine/firmware")));
}

TEST_F(UpgradeJob, FailsWhenAbandonedOrWithoutFirmware) {
    ASSERT_EQ(runHost(root, "status").status, 0);
    writeFile(inRoot("D/vek/repro/swdl/fw/R617_sample/R617/readme.txt"), "no firmware");
    const Outcome abandoned = runHost(root, "upgrade");
    EXPECT_EQ(abandoned.status, 1);
    EXPECT_THAT(abandoned.output, HasSubstr("job upgrade failed: the upgrade was abandoned"));

    fs::remove_all(inRoot("D/vek/repro/swdl/fw"));
    const Outcome without = runHost(root, "upgrade");
    EXPECT_EQ(without.status, 1);
    EXPECT_THAT(without.output, HasSubstr("job upgrade failed: no valid firmware is present"));
}

}  // namespace
}  // namespace vek::test
