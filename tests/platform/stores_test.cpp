#include "tests/support/controllertest.h"
#include "vek/persisti.h"
#include "vek/plon.h"

namespace vek::test {
namespace {

using Stores = ControllerTest;

std::shared_ptr<persisti::IItemGroup> calibrationGroupOf(const std::string& object) {
    return persisti::IPersist::Connect()->openObject(object)->getItemGroups()->openGroup(165);
}

TEST_F(Stores, ItemsYieldTheirStartValuesUntilWrittenAndThenOutlastARun) {
    EXPECT_FALSE(calibrationGroupOf("A")->readBoolean(1182));
    EXPECT_EQ(calibrationGroupOf("A")->readInteger(1183), -1);
    EXPECT_TRUE(calibrationGroupOf("A")->readBoolean(1189));

    EXPECT_TRUE(calibrationGroupOf("A")->writeInteger(1183, 2));
    EXPECT_TRUE(calibrationGroupOf("A")->writeBoolean(1189, false));
    restartController();

    EXPECT_EQ(calibrationGroupOf("A")->readInteger(1183), 2);
    EXPECT_FALSE(calibrationGroupOf("A")->readBoolean(1189));
    EXPECT_EQ(calibrationGroupOf("B")->readInteger(1183), -1);
}

TEST_F(Stores, KeysAndValuesAreOnlyDataAndOutlastARun) {
    const std::string key = "ATTR_'); DROP TABLE item; --";
    const std::string value("a\0'b\xff", 5);
    plon::write(key, value);
    plon::disconnect();
    restartController();

    EXPECT_EQ(plon::read(key), value);
    EXPECT_EQ(plon::read("ATTR_OTHER"), "");
}

TEST_F(Stores, ADamagedFileIsReportedAndAWriteToItFails) {
    writeFile(R"(C:\vek\repro\data\persist.db)", std::string(4096, 'x'));

    EXPECT_FALSE(calibrationGroupOf("A")->writeInteger(1183, 2));
    EXPECT_EQ(calibrationGroupOf("A")->readInteger(1183), -1);
    EXPECT_THAT(takeFatals(),
                ElementsAre(HasSubstr("persist.db: cannot write"), HasSubstr("persist.db: cannot read")));
}

}  // namespace
}  // namespace vek::test
