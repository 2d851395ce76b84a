/*
 * Unpacks the firmware archives through the service and compares the firmware folder with what the
 * archives hold. The GPL archive replaces the folder's contents and the other one adds to them, so
 * the expected tree is an overlay of small trees. Whether the service accepts the firmware shows
 * in whether it asks the engine for versions. One test interrupts the unpacking at successive file
 * steps and demands that the next start completes it.
 */
#include <set>

#include "fileutils/src/fileutils.h"
#include "host/samplefirmware.h"
#include "service/folders.h"
#include "service/service.h"
#include "simulator/servicework.h"
#include "tests/support/controllertest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/paths.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::test {
namespace {

const std::string gplArchive = R"(D:\vek\repro\swdl\HalvoEngineFirmware.zip)";
const std::string nonGplArchive = R"(D:\vek\repro\swdl\VekEngineFirmware.zip)";

// The notes file is in the non-GPL part too, which shows whose copy wins.
const Tree earlier = {{"R617_1/R617/R617-XXxxV100-BELT.bin", "old belt"}, {"notes", "old notes"}};
const Tree gplPart = {{"R617_2/R617/R617-XXxxV200-SYSMAIN.bin", "system"}};
const Tree nonGplPart = {{"R617_2/R617/R617-XXxxV200-FUSER.bin", "fuser"}, {"notes", "new notes"}};

/// Of two files with one path, that of `upper` stays.
Tree overlaid(Tree upper, const Tree& lower) {
    upper.insert(lower.begin(), lower.end());
    return upper;
}

class FirmwareBundle : public ControllerTest {
protected:
    FirmwareBundle() { writeTree(firmwareFolder, earlier); }

    void unzipFirmware() {
        service->unzipFirmware();
        settle();
    }

    /// Only with firmware does the service ask the engine for its versions.
    bool firmwareIsPresent() {
        responder().forgetReceived();
        service->checkUpgradeRequired();
        settle();
        // Exactly one request is allowed, so a service that asked for nothing fails here instead
        // of passing for one without firmware.
        EXPECT_THAT(responder().received(),
                    ElementsAre(testing::AnyOf("engine versions", "upgrade not required")));
        return !responder().received("engine versions").empty();
    }

    const std::shared_ptr<Service> service = std::make_shared<Service>();
};

TEST_F(FirmwareBundle, BothArchivesReplaceEvenReadOnlyFirmwareAndAreDeleted) {
    namespace fs = boost::filesystem;
    // The name differs in case from gplArchive and must be found all the same.
    host::packArchive(R"(D:\vek\repro\swdl\halvoenginefirmware.ZIP)", gplPart);
    host::packArchive(nonGplArchive, nonGplPart);
    fs::permissions(platform::nativePath(firmwareFolder), fs::owner_read | fs::owner_exe);
    const auto ordinaryUser = heedPermissions();
    unzipFirmware();

    EXPECT_EQ(readTree(firmwareFolder), overlaid(nonGplPart, gplPart));
    EXPECT_THAT(platform::listFolder(swdlFolder), ElementsAre("fw"));
    EXPECT_THAT(dvcprx::vorn::FWVersioning::getVQDModules(), ElementsAre("FUSER", "SYSTEM"));
    EXPECT_TRUE(firmwareIsPresent());
}

TEST_F(FirmwareBundle, TheNonGplArchiveAloneAddsToTheFirmware) {
    host::packArchive(nonGplArchive, nonGplPart);
    unzipFirmware();

    EXPECT_EQ(readTree(firmwareFolder), overlaid(nonGplPart, earlier));
    EXPECT_THAT(platform::listFolder(swdlFolder), ElementsAre("fw"));
}

TEST_F(FirmwareBundle, ADamagedArchiveLeavesEverythingAsItWas) {
    for (const auto& [damaged, part] : {std::pair(gplArchive, "GPL"), std::pair(nonGplArchive, "Non GPL")}) {
        host::packArchive(gplArchive, gplPart);
        host::packArchive(nonGplArchive, nonGplPart);
        // Cut to 100 bytes, one archive is unreadable while the other is whole. The whole one must
        // not be unpacked either, since the firmware would then be a mix of old and new.
        writeFile(damaged, readFile(damaged).substr(0, 100));
        const Tree before = readTree(swdlFolder);
        unzipFirmware();

        EXPECT_THAT(takeFatals(),
                    ElementsAre("Unzipping engine firmware (" + std::string(part) + " part) failed"));
        EXPECT_EQ(readTree(swdlFolder), before);
        EXPECT_TRUE(firmwareIsPresent());
    }
}

TEST_F(FirmwareBundle, TheNextStartFinishesWhatAFailureOrAKillHasInterrupted) {
    trace::setLevel(0);
    for (const bool withGplPart : {true, false}) {
        removeDir(swdlFolder);
        writeTree(firmwareFolder, earlier);
        host::packArchive(nonGplArchive, nonGplPart);
        if (withGplPart) {
            host::packArchive(gplArchive, gplPart);
        }
        const Tree start = readTree(swdlFolder);
        const Tree wanted = overlaid(nonGplPart, withGplPart ? gplPart : earlier);

        std::set<Tree> aftermaths;
        for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
            for (int place = 0;; ++place) {
                removeDir(swdlFolder);
                writeTree(swdlFolder, start);
                if (!strikeAt(place, mishap, [this] { unzipFirmware(); })) {
                    break;
                }
                takeFatals();
                // What the next start does depends on the files it finds, so a tree that has been
                // tried already is skipped.
                if (!aftermaths.insert(readTree(swdlFolder)).second) {
                    continue;
                }
                // An empty tree is allowed: a strike can come after the earlier firmware is gone
                // and before the new is in place. A partly unpacked tree is not.
                ASSERT_THAT(readTree(firmwareFolder), testing::AnyOf(earlier, wanted, Tree())) << place;

                unzipFirmware();
                ASSERT_THAT(takeFatals(), IsEmpty()) << place;
                ASSERT_EQ(readTree(firmwareFolder), wanted) << place;
                ASSERT_EQ(findFileFuzzy(swdlFolder, ".zip"), "") << place;
            }
        }
    }
}

TEST_F(FirmwareBundle, IsPresentOnlyWithTheProductsFoldersAtBothLevels) {
    unzipFirmware();
    EXPECT_TRUE(firmwareIsPresent());

    // The first tree has the upper folder in the wrong case, the second has another name than R617
    // at the lower level.
    for (const char* file : {"r617/R617/a.bin", "R617/files/a.bin"}) {
        removeDir(firmwareFolder);
        writeTree(firmwareFolder, {{file, ""}});
        unzipFirmware();
        EXPECT_THAT(takeFatals(), ElementsAre("Invalid engine firmware present on controller")) << file;
        EXPECT_FALSE(firmwareIsPresent()) << file;
    }

    // Without a product name there is no folder name to look for, so the tree rejected above now
    // counts as firmware. The next step shows that some firmware is still needed.
    engine().serviceWork().setProductName("");
    unzipFirmware();
    EXPECT_THAT(takeFatals(), ElementsAre("No automatic firmware upgrade supported for this product!"));
    EXPECT_TRUE(firmwareIsPresent());

    removeDir(firmwareFolder);
    unzipFirmware();
    EXPECT_FALSE(firmwareIsPresent());
}

}  // namespace
}  // namespace vek::test
