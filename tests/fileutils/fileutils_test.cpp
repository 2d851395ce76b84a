/*
 * Checks the utilities for finding, making, removing, copying and flattening files against real
 * folders behind Windows-style paths. A test lays out trees with writeTree() or create(), calls a
 * utility and compares what readTree() or the collected traces show. Interceptions that live for a
 * scope watch single file steps, cut them short or make them fail. The Copy fixture starts with
 * different contents under one name on both sides, so the tree left at the destination tells
 * whether the switch to the new file took place.
 */
#include <boost/filesystem/operations.hpp>

#include "fileutils/src/fileutils.h"
#include "tests/support/controllertest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/files.h"

namespace vek::test {
namespace {

namespace fs = boost::filesystem;
using platform::nativePath;
using testing::StartsWith;

constexpr const char* from = R"(C:\from)";
constexpr const char* to = R"(D:\to)";

using FileUtils = ControllerTest;

TEST_F(FileUtils, NamesMatchInAnyCaseButPartsOfNamesDoNot) {
    writeTree(from, {{"A-R617.bin", ""}, {"hdformat.ift", ""}, {"R617.old/x", ""}, {"R617HDFormat.ift", ""}});

    EXPECT_TRUE(checkFile(from, "a-r617.BIN"));
    EXPECT_FALSE(checkFile(from, "A-R617"));
    // The name hdformat.ift differs from the search text in case alone, yet the name that contains
    // the text exactly is expected: parts of names are matched with regard to case.
    EXPECT_EQ(findFileFuzzy(from, "HDFormat.ift"), "R617HDFormat.ift");
    EXPECT_EQ(findFileFuzzy(from, "HDFORMAT"), "");
    EXPECT_EQ(findFolderFuzzy(from, "R617"), R"(C:\from\R617.old)");
    // The text ends the name R617.old, but the folder search is expected to match at the start.
    EXPECT_EQ(findFolderFuzzy(from, "old"), "");
    EXPECT_EQ(findAnyEntry(from).value_or(""), R"(C:\from\A-R617.bin)");
    EXPECT_TRUE(existsDir(R"(c:/FROM)"));
    EXPECT_FALSE(existsDir(R"(C:\from\hdformat.ift)"));
}

TEST_F(FileUtils, AFolderThatCannotBeListedIsEmptyToSomeAndAnErrorToOthers) {
    writeFile(R"(C:\file)", "");
    for (const char* folder : {R"(C:\missing)", R"(C:\file)", ""}) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(checkFile(folder, "a"));
        EXPECT_EQ(findFileFuzzy(folder, ""), "");
        EXPECT_FALSE(flattenAndCopyDirectory(folder, "D:"));
        EXPECT_THROW(checkExtensions(folder, {}), fs::filesystem_error);
        EXPECT_THROW(findAnyEntry(folder), fs::filesystem_error);
        EXPECT_THROW(findFolderFuzzy(folder, ""), fs::filesystem_error);
    }
}

TEST_F(FileUtils, EveryEntryNeedsAnAllowedExtension) {
    create(from);
    EXPECT_FALSE(findAnyEntry(from).has_value());
    EXPECT_TRUE(checkExtensions(from, {}));

    writeTree(from, {{"FW.BIN", ""}, {"a.b.ift", ""}});
    EXPECT_TRUE(checkExtensions(from, {"ift", "bin"}));
    EXPECT_FALSE(checkExtensions(from, {"bin"}));

    // A folder counts as an entry too, and the name bin has no extension although it equals an
    // allowed one.
    create(R"(C:\from\bin)");
    EXPECT_FALSE(checkExtensions(from, {"ift", "bin"}));
    EXPECT_THAT(takeTraces("NOT OK"), ElementsAre("NOT OK: a.b.ift", "NOT OK: bin"));
}

TEST_F(FileUtils, OnlyCreateMakesTheFoldersAbove) {
    createDir(R"(C:\a\b)");
    // The parent is missing, so this leaves an error trace instead of an exception and makes
    // neither folder.
    EXPECT_THAT(takeEntries(trace::Entry::Kind::trace),
                ElementsAre(testing::Field(&trace::Entry::text, R"(Path: [C:\a\b] being created)"),
                            testing::AllOf(
                                testing::Field(&trace::Entry::text, StartsWith("ERROR: [")),
                                testing::Field(&trace::Entry::function, "vek::dvcprx::xtms_halvo::createDir"),
                                testing::Field(&trace::Entry::file, "fileutils.cpp"))));
    EXPECT_FALSE(existsDir(R"(C:\a)"));

    createFiles(R"(C:\a\b)", {"one", "two"});
    createDir(R"(C:\a\b)");
    createDir(R"(C:\a\c)");
    EXPECT_EQ(readTree(R"(C:\a)"), (Tree{{"b/one", "one"}, {"b/two", "two"}}));
    EXPECT_TRUE(existsDir(R"(C:\a\c)"));
}

TEST_F(FileUtils, RemovingTakesReadOnlyTreesButNotWhatLinksLeadTo) {
    const Tree precious{{"keep", "me"}};
    writeTree(to, precious);
    fs::permissions(nativePath(R"(D:\to\keep)"), fs::owner_read);
    // On the host the backslashes in the second name are ordinary characters of one file name.
    // Read as a Windows path, it would lead out of the folder that is being removed.
    writeTree(from, {{"locked/file", ""}, {R"(..\..\to)", "a name, not a way"}});
    fs::create_symlink(nativePath(to), nativePath(R"(C:\from\folder link)"));
    fs::create_symlink(nativePath(R"(D:\to\keep)"), nativePath(R"(C:\from\file link)"));
    fs::create_symlink("nowhere", nativePath(R"(C:\from\dangling link)"));
    // The file is locked before its folder, because a folder without permissions can no longer be
    // entered. Removing the tree must first open it up again.
    fs::permissions(nativePath(R"(C:\from\locked\file)"), fs::owner_read);
    fs::permissions(nativePath(R"(C:\from\locked)"), fs::no_perms);
    {
        const auto nothingGoes = failEvery(FileStep::Kind::remove);
        removeNode(from);
        EXPECT_EQ(fs::status(nativePath(R"(C:\from\locked)")).permissions(), fs::owner_all);
    }

    emptyDir(from);
    EXPECT_TRUE(fs::is_empty(nativePath(from)));
    for (const auto remove : {removeNode, removeDir}) {
        fs::create_symlink(nativePath(to), nativePath(R"(C:\from\link)"));
        remove(R"(C:\from\link)");
        EXPECT_TRUE(fs::is_empty(nativePath(from)));
    }
    // This is a file and not a folder: it must stay, with the read-only permission set above.
    removeDir(R"(D:\to\keep)");
    EXPECT_EQ(readTree(to), precious);
    EXPECT_EQ(fs::status(nativePath(R"(D:\to\keep)")).permissions(), fs::owner_read);

    takeTraces();
    removeNode(from);
    // The second call finds nothing to remove and accounts for the one trace, errno 2 for a
    // missing path.
    removeNode(from);
    EXPECT_THAT(takeTraces(), ElementsAre(R"(ERROR: [path=C:\from] [errno=2])"));
}

class Copy : public ControllerTest {
protected:
    void SetUp() override {
        writeTree(from, newer);
        writeTree(to, older);
    }

    static bool copy() { return copyFile("a.bin", from, to); }

    const Tree older{{"a.bin", "older"}};
    // These 10241 bytes take two writes in the step test, and the zeros would stop a copy that
    // treated the contents as a C string.
    const Tree newer{{"a.bin", std::string(10240, '\0') + '!'}};
};

TEST_F(Copy, GoesBlockByBlockAndSyncsTheFileBeforeItSwitchesAndTheFolderAfter) {
    using Kind = FileStep::Kind;
    std::vector<Kind> steps;
    fs::path lastPath;
    const FileInterception watch([&](FileStep& step) {
        steps.push_back(step.kind);
        lastPath = step.path;
    });

    EXPECT_TRUE(doSaveCopy(R"(C:\from\a.bin)", R"(D:\to\a.bin)"));
    // Two opens for source and copy, two blocks, and a third read that finds the end. The sync
    // comes before the rename so that the name cannot lead to contents that are not yet stored;
    // the folder is synced last to make the rename itself durable.
    EXPECT_THAT(steps, ElementsAre(Kind::open, Kind::open, Kind::read, Kind::write, Kind::read, Kind::write,
                                   Kind::read, Kind::sync, Kind::close, Kind::close, Kind::rename, Kind::open,
                                   Kind::sync));
    EXPECT_EQ(lastPath, nativePath(to));
    EXPECT_EQ(readTree(to), newer);
}

TEST_F(Copy, WritesEveryByteWhenTheSystemTakesFewAndFailsWhenItTakesNone) {
    // With 7 bytes a write, the rest must be written again and again; with 0 there is no progress,
    // which must end as a failure and not as an endless loop.
    for (const std::uint64_t limit : {0, 7}) {
        const FileInterception shortWrites([limit](FileStep& step) {
            if (step.kind == FileStep::Kind::write) {
                step.byteLimit = limit;
            }
        });
        EXPECT_EQ(copy(), limit > 0);
        EXPECT_EQ(readTree(to), limit > 0 ? newer : older);
    }
}

TEST_F(Copy, ThatFailsAtAnyStepLeavesOneWholeFileAndNothingElse) {
    bool copied = false;
    std::vector<Tree> aftermaths;
    // Each round fails one step further on, until strikeAt() finds no step left to fail and the
    // copy goes through.
    for (int place = 0; strikeAt(place, Mishap::failure, [&] { copied = copy(); }); ++place) {
        EXPECT_FALSE(copied) << place;
        aftermaths.push_back(readTree(to));
    }
    EXPECT_TRUE(copied);

    // Only the two steps that sync the folder come after the switch.
    std::vector<Tree> expected(aftermaths.size() - 2, older);
    expected.resize(aftermaths.size(), newer);
    EXPECT_TRUE(aftermaths == expected);

    const auto traces = takeTraces();
    std::vector<std::string> contexts;
    for (const auto& trace : traces) {
        if (const auto end = trace.find("]; getLastError returned: 5 meaning ["); end != std::string::npos) {
            // In a trace that starts with "[WriteFile failed]" the closing bracket is at 17, so
            // the 16 characters from position 1 are the context.
            contexts.push_back(trace.substr(1, end - 1));
        }
    }
    EXPECT_THAT(contexts, testing::IsSupersetOf({"opening source file failed", "ReadFile possibly failed",
                                                 "WriteFile failed", "FlushFileBuffers failed",
                                                 "CloseHandle(hOri) failed", "CloseHandle(hDest) failed"}));
    // The clean-up removes only what is left of the copy, so it has nothing of its own to report.
    EXPECT_THAT(traces, Not(Contains(StartsWith("ERROR: [path="))));
}

TEST_F(Copy, OntoItselfOrOntoAFolderLosesNothing) {
    // The other spelling names the same folder, so source and destination are one file.
    EXPECT_TRUE(copyFile("a.bin", from, "c:/FROM"));
    EXPECT_FALSE(doSaveCopy(R"(C:\from\a.bin)", to));
    EXPECT_EQ(readTree(from), newer);
    EXPECT_EQ(readTree("D:"), (Tree{{"to/a.bin", "older"}}));
}

TEST_F(Copy, NeedsAPlainNameItsSourceAndItsFolder) {
    EXPECT_FALSE(copyFile("b.bin", from, to));
    EXPECT_FALSE(copyFile("a.bin", from, R"(D:\missing)"));
    // This path leads back to the existing source and is refused because it is not a plain name.
    EXPECT_FALSE(copyFile(R"(..\from\a.bin)", from, to));
    EXPECT_EQ(takeTraces("ERROR"), std::vector<std::string>(3, "ERROR: file or destination does not exist"));
}

TEST_F(Copy, NeedsMoreThanAThousandBytesToSpare) {
    for (const std::uint64_t spare : {1000, 1001}) {
        const FileInterception fullDisk([spare](FileStep& step) {
            if (step.kind == FileStep::Kind::measureSpace) {
                // The file has 10241 bytes, so 11241 free bytes are too few and 11242 are enough.
                step.byteLimit = 10241 + spare;
            }
        });
        EXPECT_EQ(copy(), spare > 1000);
    }
    EXPECT_FALSE(isEnoughFreeSpaceAvailable(R"(C:\from\b.bin)", to));
}

TEST_F(FileUtils, FlatteningGathersATreeAndTheLastOfTwoEqualNamesWins) {
    writeTree(from, {{"1/x.bin", "first"}, {"2/deep/x.bin", "last"}, {"2/y.BIN", "y"}, {"empty.txt", ""}});
    // Following this link would lead into the same tree without end.
    fs::create_symlink(nativePath(from), nativePath(R"(C:\from\loop)"));
    EXPECT_FALSE(flattenAndCopyDirectory(from, to));

    create(to);
    EXPECT_TRUE(flattenAndCopyDirectoryFilesWithExtension(from, to, ".bin"));
    EXPECT_EQ(readTree(to), (Tree{{"x.bin", "last"}}));
    EXPECT_TRUE(flattenAndCopyDirectory(from, to));
    EXPECT_EQ(readTree(to), (Tree{{"x.bin", "last"}, {"y.BIN", "y"}, {"empty.txt", ""}}));
}

TEST_F(FileUtils, FlatteningStopsAtTheFirstFileThatFails) {
    writeTree(from, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // A folder of the same name blocks the copy of b; a stays and c must not follow.
    create(R"(D:\to\b)");

    EXPECT_FALSE(flattenAndCopyDirectory(from, to));
    EXPECT_EQ(readTree(to), (Tree{{"a", "1"}}));
}

}  // namespace
}  // namespace vek::test
