/*
 * Runs the host program as a process of its own and judges it by its exit status, its output and
 * the files it leaves under the root. Status 0 stands for a good run, 1 for a failed one and 2 for
 * bad usage. Each test that needs a root makes a new one; where a test starts several hosts on it,
 * their order matters, because a later run works on what an earlier one left. The last two tests
 * use the host's console inside the test program instead, to see what happens when an answer fails
 * to come.
 */
#include <optional>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "host/failure.h"
#include "host/inbox.h"
#include "tests/support/controllertest.h"
#include "tests/support/hostprocess.h"
#include "vek/platform/controller.h"

namespace vek::test {
namespace {

TEST(Library, ExportsItsEntryPointAndNothingElse) {
    // The whole output is compared, so one more exported symbol fails the test just as a missing
    // entry point does.
    EXPECT_EQ(runCommand("nm --dynamic --defined-only --just-symbols '" XTMS_MODULE "'").output,
              "GetMoskModule\n");
}

TEST(Host, RunsEveryJobOnANewRootAndUnloadsTheModule) {
    const TemporaryFolder root;
    const Outcome run = runHost(root, "--trace 3");

    EXPECT_EQ(run.status, 0) << run.output;
    // The end of the output shows that the shutdown went through in order, up to the unloading of
    // the module.
    EXPECT_THAT(run.output, testing::EndsWith("> stop\n    confirmed\n> disconnect\n    confirmed\n"
                                              "> terminate\n    confirmed\n"
                                              "> unload the module\n    gone from the process\n"));
}

// The first run reads 355 and 48250 from new sample data and leaves 300 and 0 behind. The second
// must start from those, which shows that it neither lays the sample data again nor loses what was
// written.
TEST(Host, ReadsInOneRunWhatTheRunBeforeHasWritten) {
    const TemporaryFolder root;
    const Outcome first = runHost(root, "status");
    const Outcome second = runHost(root, "status");

    EXPECT_THAT(first.output, HasSubstr("printer is unknown"));
    EXPECT_THAT(first.output, HasSubstr("printer is ready"));
    EXPECT_THAT(first.output, HasSubstr("> read the maximum fill height\n    355"));
    EXPECT_THAT(first.output, HasSubstr("> read the cleaning web counter\n    48250"));
    EXPECT_THAT(second.output, HasSubstr("minimum fill level is 20%\n    maximum fill height is 300"));
    EXPECT_THAT(second.output, HasSubstr("> read the maximum fill height\n    300"));
    EXPECT_THAT(second.output, HasSubstr("> read the cleaning web counter\n    0"));
    EXPECT_EQ(second.status, 0) << second.output;
}

TEST(Host, ReadsTheShadingValuesThatTheRunBeforeHasStored) {
    const TemporaryFolder root;
    const Outcome first = runHost(root, "shading");
    // The first run finds C 0 and leaves C 1; this one finds 1 and stores 2. The two jobs before
    // shading must leave the stored values alone.
    const Outcome second = runHost(root, "registration procedure shading");

    EXPECT_THAT(first.output, HasSubstr("> read the manual values\n    C 0 0 0"));
    EXPECT_THAT(second.output, HasSubstr("> read the manual values\n    C 1 0 0"));
    EXPECT_THAT(second.output, HasSubstr("> read them back\n    C 2 0 0"));
    EXPECT_EQ(second.status, 0) << second.output;
}

TEST(Host, BringsTheEngineDataBackAfterAFormatAndFailsWithoutABackup) {
    const TemporaryFolder root;
    const std::string engineData = (root.path() / "engine/data").string();
    // Besides restoring, this first run lays the sample data that the next steps change.
    ASSERT_EQ(runHost(root, "restore reports").status, 0);
    EXPECT_EQ(readTree((root.path() / "G/engine_reports").string()).size(), 11);
    // Makes the data differ from the sample. Otherwise, sample data laid anew after the format
    // could pass for a restored backup.
    writeFile(engineData + "/normal/counters.dat", "counted since");
    const Tree before = readTree(engineData);

    const Outcome run = runHost(root, "backup format restore");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("counters.dat: under way\n    counters.dat: done\n    media"));
    EXPECT_EQ(readTree(engineData), before);

    // With the backup gone, the next format is final: restore has to fail, and the counters stay
    // empty.
    boost::filesystem::remove_all(root.path() / "C/vek/repro/enginebackup");
    const Outcome lost = runHost(root, "format restore");
    EXPECT_EQ(lost.status, 1);
    EXPECT_THAT(lost.output, HasSubstr("job restore failed: restore the engine's data: RESTORE: failed"));
    EXPECT_EQ(readFile(engineData + "/normal/counters.dat"), "");
}

TEST(Host, RunsNoJobAfterOneHasFailed) {
    const TemporaryFolder root;
    const std::string engineData = (root.path() / "engine/data").string();
    ASSERT_EQ(runHost(root, "procedure").status, 0);
    // The colon in the name makes the backup fail. The job after it is format, so a host that went
    // on regardless would destroy data that has no backup.
    writeFile(engineData + "/normal/no:name.dat", "fails the backup");
    const Tree before = readTree(engineData);

    const Outcome run = runHost(root, "backup format status ksel gradation shading upgrade");
    EXPECT_EQ(run.status, 1);
    // The list has the jobs that were not begun, in their given order, without the one that
    // failed. The shutdown still follows.
    EXPECT_THAT(run.output,
                HasSubstr("xtms-host: jobs left out: format status ksel gradation shading upgrade\n"
                          "== shut down\n"));
    EXPECT_THAT(run.output, testing::EndsWith("gone from the process\n"));
    // Proves that format did not run, whatever the output says.
    EXPECT_TRUE(readTree(engineData) == before);
}

TEST(Host, LeavesAFolderThatHoldsOtherFilesAloneAndFailsOnAFatalEntry) {
    const TemporaryFolder root;
    // One foreign file is enough to keep the host from laying sample data. The settings file is
    // then missing, and that is the failure expected below. The module is unloaded all the same.
    writeFile((root.path() / "notes.txt").string(), "mine");
    const Outcome run = runHost(root);

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("engine.toml: the file cannot be opened"));
    EXPECT_THAT(run.output, HasSubstr("gone from the process"));
}

TEST(Host, LaysSampleDataAgainIntoARootThatItsUserHasEmptied) {
    const TemporaryFolder root;
    ASSERT_EQ(runHost(root, "procedure").status, 0);
    // As a user empties it: the glob leaves the hidden lock file, which the host must not take for data.
    runCommand("rm -rf '" + root.path().string() + "'/*");
    // Makes sure that the hidden file is still there. In a folder that is really empty, the run
    // below would not show that the host overlooks its own lock.
    ASSERT_FALSE(boost::filesystem::is_empty(root.path()));

    const Outcome run = runHost(root, "procedure");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("> lay sample data into " + root.path().string() + '\n'));
}

// The commands run inside the folder, so that the messages can be compared with short relative
// paths. "file/root" fails because a plain file stands where a folder is needed; "file" exists but
// cannot serve as a root. A bad trace level is a matter of usage and gives 2 instead of 1.
TEST(Host, SaysWhatIsWrongWithTheRootOrTheTraceLevel) {
    const TemporaryFolder folder;
    writeFile((folder.path() / "file").string(), "");
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"--root file/root", 1, "xtms-host: the root file/root cannot be made: Not a directory\n"},
        {"--root file", 1, "xtms-host: the root file cannot be opened: Not a directory\n"},
        {"--trace x", 2, "--trace: the level is 0, 1, 2 or 3, not x\n"},
        {"--trace 4", 2, "--trace: the level is 0, 1, 2 or 3, not 4\n"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const Outcome run = runCommand("cd '" + folder.path().string() + "' && '" XTMS_HOST "' " + arguments);
        EXPECT_EQ(run.status, status) << arguments;
        EXPECT_THAT(run.output, testing::StartsWith(message)) << arguments;
    }
    // None of the four calls may have made or changed anything.
    EXPECT_EQ(readTree(folder.path().string()), (Tree{{"file", ""}}));
}

// Opening a pipe waits for the other end, so "exec 3>" returns only once the first host has opened
// its settings, and that host then waits for text that is never written. Moving the real file back
// gives the later hosts a file to read, while the first keeps its pipe. The checksums before and
// after show that the refused host changed no file. The first host is killed with KILL, which lets
// it clean up nothing, so the third can succeed only if the claim on the root ends with the
// process.
TEST(Host, RefusesARootThatAnotherHostHasUntilThatOneIsKilled) {
    const TemporaryFolder root;
    ASSERT_EQ(runHost(root, "procedure").status, 0);

    // The first host stands still when it reads its settings file, which is a pipe for that one time.
    const std::string script = R"sh(
        settings=C/vek/repro/config/engine.toml
        mv $settings aside && mkfifo $settings
        "$host" --root . procedure >/dev/null &
        exec 3>$settings
        mv aside $settings
        before=$(find . -type f -exec cksum {} +)
        "$host" --root . status; echo "second: $?"
        test "$before" = "$(find . -type f -exec cksum {} +)" && echo unchanged
        kill -KILL $!; wait
        "$host" --root . procedure >/dev/null; echo "third: $?")sh";
    const Outcome story = runCommand("cd '" + root.path().string() + "'; host='" XTMS_HOST "'" + script);

    EXPECT_THAT(story.output, testing::StartsWith(
                                  "xtms-host: the root . is in use by another host\nsecond: 1\nunchanged\n"));
    // Only the start and the end are compared, as the shell may report the killed process in
    // between.
    EXPECT_THAT(story.output, testing::EndsWith("third: 0\n"));
}

TEST(Host, SharesNoRootWithAnotherController) {
    const TemporaryFolder root;
    // Optional, so that the test can release the root halfway through by destroying the
    // controller.
    std::optional<platform::Controller> controller(std::in_place, root.path());

    const Outcome refused = runHost(root, "status");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output,
                HasSubstr("the root " + root.path().string() + " is in use by another host\n"));
    // The refusal must also work within one process, where a lock that only keeps other processes
    // out would let the second controller in.
    EXPECT_THROW(platform::Controller{root.path()}, platform::RootInUse);

    controller.reset();
    // Once the first controller is gone the root is free again, so the exception above came from
    // its presence and not from the folder.
    EXPECT_NO_THROW(platform::Controller{root.path()});
}

// Bad usage has to be found before the root is opened, since opening it would leave at least the
// lock file. The check at the end therefore asks for a folder with nothing in it, and that covers
// --help too.
TEST(Host, RefusesBadUsageBeforeItTouchesTheRoot) {
    const TemporaryFolder root;
    for (const char* arguments : {"polish", "--trace 4", "--trace", "--colour"}) {
        EXPECT_EQ(runHost(root, arguments).status, 2) << arguments;
    }
    // An empty name must not pass for the current folder, which may be in use.
    EXPECT_EQ(runCommand("cd '" + root.path().string() + "' && '" XTMS_HOST "' --root ''").status, 2);
    EXPECT_EQ(runHost(root, "--help").status, 0);
    EXPECT_TRUE(boost::filesystem::is_empty(root.path()));
}

TEST(Host, NamesTheStepWhoseAnswerNeverComes) {
    // An hour is far beyond the length of the test, so the failure has to come from expect and not
    // from the console's own time limit.
    host::Console console(std::chrono::hours(1));
    host::Inbox inbox(console);
    console.step("ask the oracle");

    EXPECT_THAT([&] { inbox.expect("oracle"); },
                testing::ThrowsMessage<host::Failure>(testing::StrEq("no answer to: ask the oracle")));
}

TEST(HostDeathTest, EndsWhenACallBlocksForGood) {
    // In this style the test program is started again for the death test, instead of only being
    // forked, which matters where threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto block = [] {
        // The console must stay alive while the call blocks, since its limit of one millisecond is
        // what ends the process. pause returns only after a signal. No step has been named yet, so
        // the message speaks of "start".
        const host::Console console(std::chrono::milliseconds(1));
        pause();
    };
    EXPECT_EXIT(block(), testing::ExitedWithCode(1), "no answer to: start");
}

}  // namespace
}  // namespace vek::test
