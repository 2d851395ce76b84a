/*
 * Runs backup and restore of engine data against a simulated engine, then compares what the client
 * heard, what the engine was asked and what lies on disk. The fixture lays down an earlier backup
 * and differing engine data, so the contents of a file tell where it came from. Tests steer a run
 * by making the responder fail, garble or hold a request, or by having the engine claim a list of
 * files. Some strike single file steps, to show that one whole backup outlives them.
 */
#include <boost/filesystem/operations.hpp>

#include "simulator/zarp.h"
#include "tests/server/service/servicetest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/paths.h"

namespace vek::test {
namespace {

using simulator::Zarp;
using testing::AnyOf;

constexpr const char* backups = R"(C:\vek\repro\enginebackup)";
constexpr const char* normalBackup = R"(C:\vek\repro\enginebackup\normal)";

std::string registered(const std::string& name) {
    return "REGISTRED_BKUPNAME_N " + name + " \"text\"\n";
}

/// Starts with an earlier backup, and an engine whose data has changed since.
class Backup : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeTree(normalBackup, earlier);
        writeTree(engineData, current);
    }

    // Reports read as run, file, state and outcome. "0 a.dat 1 0" tells that a backup has finished
    // a.dat and goes on, "0 a.dat 2 2" that a.dat failed and ended the run with it, and "0 BACKUP
    // 1 1" that the whole run succeeded. A restore begins with 1, a format with 2.
    std::vector<std::string> backUp() {
        service->backupEngineData();
        return heard();
    }

    std::vector<std::string> restore() {
        service->restoreEngineData();
        return heard();
    }

    // Listing the folder too makes a leftover such as normal.new or normal.old fail the test.
    void expectOnlyTheEarlierBackup() const {
        EXPECT_EQ(readTree(normalBackup), earlier);
        EXPECT_THAT(platform::listFolder(backups), ElementsAre("normal"));
    }

    const std::string engineData = Zarp::dataFolder(false).string();
    // The engine no longer has gone.dat, so a backup that merged into the earlier one instead of
    // replacing it would still hold the file.
    const Tree earlier{{"a.dat", "old a"}, {"b c.dat", "old b"}, {"gone.dat", "old"}};
    const Tree current{{"a.dat", "new a"}, {"b c.dat", "new b"}};
};

TEST_F(Backup, ReplacesTheBackupOfTheEnginesModeAndOnlyThat) {
    writeTree(Zarp::dataFolder(true).string(), {{"s.dat", "safe"}});

    EXPECT_THAT(backUp(),
                ElementsAre("0 a.dat 0 0", "0 a.dat 1 0", "0 b c.dat 0 0", "0 b c.dat 1 0", "0 BACKUP 1 1"));
    engine().zarp().setDownloadMode(Zarp::DownloadMode::safe);
    EXPECT_THAT(backUp(), ElementsAre("0 s.dat 0 0", "0 s.dat 1 0", "0 BACKUP 1 1"));
    EXPECT_THAT(restore(), ElementsAre("1 s.dat 0 0", "1 s.dat 1 0", "1 RESTORE 1 1"));

    EXPECT_EQ(readTree(backups),
              (Tree{{"normal/a.dat", "new a"}, {"normal/b c.dat", "new b"}, {"safe/s.dat", "safe"}}));
}

TEST_F(Backup, FailedTransferEndsTheRunAndKeepsTheEarlierBackup) {
    responder().treatNext("zarp fetch a.dat", Treatment::fail);
    EXPECT_THAT(backUp(), ElementsAre("0 a.dat 0 0", "0 a.dat 2 2"));
    EXPECT_THAT(responder().received("zarp fetch"), ElementsAre("zarp fetch a.dat"));

    responder().treatNext("zarp fetch b", Treatment::garble);
    EXPECT_EQ(backUp().back(), "0 b c.dat 2 2");
    EXPECT_THAT(takeFatals(), ElementsAre("ZARP Error"));
    expectOnlyTheEarlierBackup();

    responder().treatNext("zarp send a.dat", Treatment::fail);
    EXPECT_THAT(restore(), ElementsAre("1 a.dat 0 0", "1 a.dat 2 2"));
    EXPECT_EQ(readTree(engineData), current);
}

// A readable answer that lists no file for the current mode is a success with nothing to do, and
// must not replace the earlier backup by an empty one. The last entry does list a file, but under
// the key of the other mode.
TEST_F(Backup, EmptyListKeepsTheEarlierBackup) {
    for (const char* info : {"TGMNAME R617", "VERSION FUSER = V300", "DLMODE NORMAL",
                             "REGISTRED_BKUPNAME_S other.dat \"of the other mode\""}) {
        engine().zarp().claimInfo(info);
        EXPECT_THAT(backUp(), ElementsAre("0 BACKUP 1 1")) << info;
        EXPECT_THAT(restore(), ElementsAre("1 RESTORE 1 1")) << info;
    }
    expectOnlyTheEarlierBackup();
}

TEST_F(Backup, EmptyOrGarbledInformationFailsTheRun) {
    for (const Treatment treatment : {Treatment::fail, Treatment::garble}) {
        // The policy covers the request for information as well, so the run fails under its own
        // name before it knows of a file.
        responder().setPolicy([treatment](const std::string& /*request*/) { return treatment; });
        EXPECT_THAT(backUp(), ElementsAre("0 BACKUP 2 2"));
        EXPECT_THAT(restore(), ElementsAre("1 RESTORE 2 2"));
    }
    expectOnlyTheEarlierBackup();
}

TEST_F(Backup, NameThatCouldLeaveTheFolderFailsWithoutARequest) {
    using namespace std::string_literals;
    // The valid a.dat after each bad name would show up as a request if the run went on. The s
    // suffix keeps the length of the last literal, which a plain C string would end at its null
    // character.
    for (const std::string& name : {""s, "."s, ".."s, "../a.dat"s, R"(x\a.dat)"s, "D:a.dat"s, "..\0a"s}) {
        engine().zarp().claimInfo(registered(name) + registered("a.dat"));
        EXPECT_THAT(backUp(), ElementsAre("0 " + name + " 0 0", "0 " + name + " 2 2"));
        EXPECT_THAT(restore(), ElementsAre("1 " + name + " 0 0", "1 " + name + " 2 2"));
    }
    EXPECT_THAT(responder().received("zarp fetch"), IsEmpty());
    EXPECT_THAT(responder().received("zarp send"), IsEmpty());
    expectOnlyTheEarlierBackup();
}

TEST_F(Backup, NamesThatDifferOnlyByCaseFailBeforeAnyFileIsMoved) {
    // On a file system that ignores case, A.DAT and a.dat would be one file, and the later would
    // overwrite the earlier.
    writeFile(engineData + "/A.DAT", "another a");

    EXPECT_THAT(backUp(), ElementsAre("0 a.dat 2 2"));
    EXPECT_THAT(restore(), ElementsAre("1 a.dat 2 2"));
    EXPECT_THAT(responder().received("zarp"), Not(Contains(HasSubstr(".dat"))));
    expectOnlyTheEarlierBackup();

    engine().zarp().claimInfo(registered("a.dat") + registered("a.dat") + "REGISTRED_BKUPNAME_S A.DAT \"\"");
    EXPECT_EQ(backUp().back(), "0 BACKUP 1 1") << "One file twice, and one of the other mode";
}

TEST_F(Backup, RestoreSkipsAMissingFileButFailsIfAllAreMissing) {
    writeTree(engineData, {{"added.dat", "since"}});
    boost::filesystem::rename(platform::nativePath(normalBackup) / "a.dat",
                              platform::nativePath(normalBackup) / "A.DAT");

    EXPECT_THAT(restore(),
                ElementsAre("1 a.dat 0 0", "1 a.dat 1 0", "1 b c.dat 0 0", "1 b c.dat 1 0", "1 RESTORE 1 1"));
    EXPECT_EQ(readTree(engineData), (Tree{{"a.dat", "old a"}, {"added.dat", "since"}, {"b c.dat", "old b"}}));
    const auto entries = takeEntries(trace::Entry::Kind::diagnostic);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].code, 11957);
    EXPECT_EQ(entries[0].text,
              "Restoring engine data: Could not find file added.dat in backup. Continuing with next file.");

    // Now the list holds nothing but a file that the backup lacks, so nothing can be restored and
    // the run must not pass for a success.
    engine().zarp().claimInfo(registered("added.dat"));
    EXPECT_THAT(restore(), ElementsAre("1 RESTORE 2 2"));
}

TEST_F(Backup, RestoreTakesNoFileErrorForAMissingFile) {
    std::vector<std::string> reports;
    // Strikes one place after another until strikeAt returns false. A file error must not pass for
    // a missing file, which restore skips: a run that reports success has to have restored both
    // files.
    for (int place = 0; strikeAt(place, Mishap::failure, [&] { reports = restore(); }); ++place) {
        if (reports.back() == "1 RESTORE 1 1") {
            EXPECT_EQ(readTree(engineData), (Tree{{"a.dat", "old a"}, {"b c.dat", "old b"}})) << place;
        } else {
            EXPECT_THAT(reports.back(), testing::EndsWith(" 2 2")) << place;
        }
        writeTree(engineData, current);
    }
}

TEST_F(Backup, RequestDuringARunStartsWhenThatHasEnded) {
    engine().zarp().claimInfo(registered("a.dat"));
    responder().treatNext("zarp fetch", Treatment::hold);
    responder().treatNext("zarp send", Treatment::fail);
    // The second and third run wait without asking the engine anything, which the single "zarp
    // info" shows. That the second then fails does not keep the third from starting.
    service->backupEngineData();
    service->restoreEngineData();
    service->backupEngineData();
    EXPECT_THAT(heard(), ElementsAre("0 a.dat 0 0"));
    EXPECT_EQ(responder().received("zarp info").size(), 1);

    responder().releaseHeld();
    EXPECT_THAT(heard(), ElementsAre("0 a.dat 1 0", "0 BACKUP 1 1", "1 a.dat 0 0", "1 a.dat 2 2",
                                     "0 a.dat 0 0", "0 a.dat 1 0", "0 BACKUP 1 1"));
}

TEST_F(Backup, FormatWaitsForTheRunBeforeItAndHoldsUpTheOneAfter) {
    responder().treatNext("zarp fetch", Treatment::hold);
    responder().treatNext("zarp format", Treatment::hold);
    service->backupEngineData();
    service->formatEngineHardDiskDrive(xtmi::EngineFormatPartitionType::bootDevice);
    EXPECT_THAT(restore(), ElementsAre("0 a.dat 0 0"));

    // The first release lets the backup finish and the format begin, the second lets the format
    // finish and the restore begin.
    responder().releaseHeld();
    EXPECT_THAT(heard(),
                ElementsAre("0 a.dat 1 0", "0 b c.dat 0 0", "0 b c.dat 1 0", "0 BACKUP 1 1", "2 format 0 0"));
    responder().releaseHeld();
    EXPECT_THAT(heard(), ElementsAre("2 FORMAT 1 1", "1 a.dat 0 0", "1 a.dat 1 0", "1 b c.dat 0 0",
                                     "1 b c.dat 1 0", "1 RESTORE 1 1"));
    EXPECT_EQ(readTree(engineData), current);
}

TEST_F(Backup, AClientThatThrowsHoldsUpNeitherARunNorTheOtherClients) {
    struct Thrower : ServiceClient {
        void engineDataProgressChanged(const xtmi::EngineDataProgress& /*progress*/) override {
            throw std::runtime_error("a client's bug");
        }
    };
    session->getServiceServer(std::make_shared<Thrower>());
    // Registered again behind the thrower, the client hears a report twice, hence Times(2). The
    // six fatals are three reports (a.dat begun, a.dat done, run done) for each of the two runs.
    session->getServiceServer(client);
    engine().zarp().claimInfo(registered("a.dat"));

    service->backupEngineData();
    EXPECT_THAT(restore(),
                testing::AllOf(Contains("0 BACKUP 1 1").Times(2), Contains("1 RESTORE 1 1").Times(2)));
    EXPECT_THAT(takeFatals(), testing::AllOf(testing::SizeIs(6), testing::Each(HasSubstr("a client's bug"))));
}

TEST_F(Backup, ModuleStopEndsTheRunAndKeepsTheEarlierBackup) {
    responder().treatNext("zarp fetch b", Treatment::hold);
    service->backupEngineData();
    // This run waits behind the held one; the stop has to drop it as well.
    backUp();
    lifecycle.perform(Step::stop);
    responder().forgetReceived();
    responder().releaseHeld();

    EXPECT_THAT(backUp(), IsEmpty());
    EXPECT_THAT(responder().received("zarp"), IsEmpty());
    expectOnlyTheEarlierBackup();
}

// A rename can reach the disk before the data of the files it moves. Hence the files and
// normal.new are synced before the switch, and enginebackup after it, which makes the switch
// itself last.
TEST_F(Backup, IsOnTheDiskBeforeItTakesTheEarlierOnesPlace) {
    std::vector<std::string> steps;
    const FileInterception watch([&](FileStep& step) {
        if (step.kind == FileStep::Kind::sync || step.kind == FileStep::Kind::rename) {
            steps.push_back((step.kind == FileStep::Kind::sync ? "sync " : "rename to ") +
                            step.path.filename().string());
        }
    });
    backUp();

    EXPECT_THAT(steps, ElementsAre("sync a.dat", "sync b c.dat", "sync normal.new", "rename to normal.old",
                                   "rename to normal", "sync enginebackup", "rename to normal.new"));
}

TEST_F(Backup, AfterAFailureOrAKillAtAnyStepOneWholeBackupIsRestoredAndTheNextWorks) {
    const Tree restoredEarlier{{"a.dat", "old a"}, {"b c.dat", "old b"}};
    for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
        for (int place = 0;; ++place) {
            SCOPED_TRACE(place);
            boost::filesystem::remove_all(platform::nativePath(backups));
            writeTree(normalBackup, earlier);
            std::vector<std::string> reports;
            if (!strikeAt(place, mishap, [&] { reports = backUp(); })) {
                break;
            }
            ASSERT_THAT(reports.back(), AnyOf("0 BACKUP 1 1", testing::EndsWith(" 2 2")));

            // Emptied files let the restored contents show which backup they came from.
            writeTree(engineData, {{"a.dat", ""}, {"b c.dat", ""}});
            ASSERT_EQ(restore().back(), "1 RESTORE 1 1");
            const bool isNew = readTree(normalBackup) == current;
            // The earlier backup may remain, but not after a reported success, and no mixture of
            // the two is allowed.
            ASSERT_TRUE(isNew || (readTree(normalBackup) == earlier && reports.back() != "0 BACKUP 1 1"));
            ASSERT_EQ(readTree(engineData), isNew ? current : restoredEarlier);

            writeTree(engineData, current);
            ASSERT_EQ(backUp().back(), "0 BACKUP 1 1");
            ASSERT_EQ(readTree(normalBackup), current);
            ASSERT_THAT(platform::listFolder(backups), ElementsAre("normal"));
        }
    }
}

TEST_F(Backup, ReplacesAReadOnlyOneAndTheNextWorks) {
    namespace fs = boost::filesystem;
    fs::permissions(platform::nativePath(normalBackup), fs::owner_read | fs::owner_exe);
    // Root may write in spite of the mode bits, so the test has to run as a user whom they bind.
    const auto ordinaryUser = heedPermissions();

    EXPECT_EQ(backUp().back(), "0 BACKUP 1 1");
    EXPECT_EQ(backUp().back(), "0 BACKUP 1 1");
    EXPECT_THAT(platform::listFolder(backups), ElementsAre("normal"));
}

TEST_F(Backup, ThatFailsAfterAnInterruptedSwitchStillKeepsTheEarlierBackup) {
    for (const std::string& list : {std::string("TGMNAME R617"), registered("unknown.dat")}) {
        // This is the state between the two renames of a switch: nothing has the name normal. The
        // run must put normal.old back although it saves nothing; the second round depends on it,
        // as its rename needs normal to exist.
        boost::filesystem::rename(platform::nativePath(normalBackup),
                                  platform::nativePath(backups) / "normal.old");
        engine().zarp().claimInfo(list);
        backUp();
        expectOnlyTheEarlierBackup();
    }
}

}  // namespace
}  // namespace vek::test
