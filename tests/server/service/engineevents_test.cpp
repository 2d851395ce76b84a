/*
 * Plays events and console lines of a simulated engine to the service and checks the upgrade state
 * that clients hear and the verdict on whether an upgrade is required. A cycle's state decides
 * what an event means, so the tests send events in a set order and look at the reports of each one
 * by itself. The verdict compares the versions in a target information file with those of the
 * firmware bundle and with what the engine reported before its last upgrade.
 */
#include "tests/server/service/upgradetest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/files.h"

namespace vek::test {
namespace {

const std::string targetInformation = R"(C:\vek\repro\log\esw\TargetInfo.txt)";
const std::string cycleFinished = "| KORVAlight: Upgrade cycle finished";
const std::string downloadShell = "DLM,<<<<<<<<<< download-shell >>>>>>>>>>";
const std::string powerSwitch = "DLM,+++ Switch OFF the power then ON. +++";

class EngineEvents : public UpgradeTest {
protected:
    template <class... Event>
    Lines reportsAfter(Event... event) {
        // Drops the reports of earlier events, so that the result belongs to this event.
        reports();
        engine().status().printerClients.tell(event...);
        return reports();
    }

    /// Without the text itself, which comes first.
    Lines reportsAfterPrinting(const std::string& text) {
        const Lines lines = reportsAfter(&IPrinterStatusClient::consoleTextReceived, text);
        EXPECT_EQ(lines.at(0), "| " + text);
        return {std::next(lines.begin()), lines.end()};
    }

    /// The notice that the module gives when it is told that the versions are available.
    std::string verdict() {
        // An earlier notice would otherwise be joined to this one. Two notices would give
        // "required,required", so a single word also proves a single notice.
        responder().forgetReceived();
        reportsAfter(&IPrinterStatusClient::versionsAvailable, true);
        return boost::join(notices(), ",");
    }

    std::string verdictOn(const std::string& versionLines) {
        writeFile(targetInformation, "TGMNAME R617\r\n" + versionLines);
        return verdict();
    }

    // Takes the entries out of the trace, so a second call returns what has come since.
    Lines diagnostics() {
        Lines texts;
        for (const auto& entry : takeEntries(trace::Entry::Kind::diagnostic)) {
            EXPECT_EQ(entry.code, 11979);
            texts.push_back(entry.text);
        }
        return texts;
    }
};

TEST_F(EngineEvents, ConsoleLinesBecomeStates) {
    // The texts build on each other. REBOOT and OK lines count for nothing at first, but once
    // download-shell has opened a cycle, REBOOT leads to "busy 5". The ECODE line ends the cycle
    // with "idle 3", so the OK line after it is ignored again.
    const std::pair<std::string, Lines> story[] = {
        {"DLM,+++ REBOOT +++\nDLM,[a.bin] OK\nECODE,E1,2", {}},
        {downloadShell + "\nDLM,[a.bin] 40%\nDLM,[a.bin] NOK\nDLM,[a.bin] error: Upgrading complete",
         {"busy 3", "busy 3 a.bin 0", "busy 3 a.bin 2", "busy 3 a.bin 1"}},
        {"DLM,+++ REBOOT +++\nDLM,[a.bin] OK\nEXT,[a.bin /Upload] NG!", {"busy 5"}},
        {"DLM,[BOOTROM] Writing... Don't cut power", {"busy 3", "busy 3 BOOTROM 0"}},
        {"ECODE,E1,2\nDLM,[a.bin] OK", {"idle 3"}},
        {"DLM,--- Please hit Reset Key to start shutdown. ---", {"busy 4"}},
        {powerSwitch, {"busy 6"}},
    };
    for (const auto& [text, expected] : story) {
        EXPECT_EQ(reportsAfterPrinting(text), expected) << text;
    }
    EXPECT_THAT(heard(), ElementsAre("downloadModeChanged 2", "downloadModeChanged 2"));

    engine().zarp().setDownloadMode(simulator::Zarp::DownloadMode::normal);
    EXPECT_THAT(reportsAfterPrinting("EXT,Download Mode Version 3"), IsEmpty());
    EXPECT_THAT(heard(), ElementsAre("downloadModeChanged 1"));
}

TEST_F(EngineEvents, EachEventEndsACycleOnItsOwnCondition) {
    using Client = IPrinterStatusClient;
    // The cycle that is prepared here ends with an engine message, one in the download shell with
    // a reset, and one that waits for the power switch with a power cycle. Events that do not fit
    // leave the cycle as it is.
    service->prepareFirmware("", xtmi::SwdlUpgradeType::differentFiles);
    EXPECT_THAT(reportsAfter(&Client::engineStateReported, 1), IsEmpty());
    EXPECT_THAT(reportsAfter(&Client::engineMessageReported, 7, "jam"), ElementsAre("idle 0", cycleFinished));
    EXPECT_THAT(reportsAfter(&Client::engineResetReported), IsEmpty());

    reportsAfterPrinting(downloadShell);
    EXPECT_THAT(reportsAfter(&Client::enginePowerCycleReported), IsEmpty());
    EXPECT_THAT(reportsAfter(&Client::engineStateReported, 2), IsEmpty());
    EXPECT_THAT(reportsAfter(&Client::engineResetReported), ElementsAre("idle 3", cycleFinished));
    EXPECT_THAT(reportsAfter(&Client::engineStateReported, 1), IsEmpty());

    reportsAfterPrinting(powerSwitch);
    service->resetEngine();
    EXPECT_THAT(reports(), IsEmpty());
    service->restartEngine();
    EXPECT_THAT(reports(), ElementsAre(HasSubstr("REBOOT")));
    EXPECT_THAT(received("engine "), ElementsAre("reset", "restart"));
    EXPECT_THAT(reportsAfter(&Client::enginePowerCycleReported), ElementsAre("idle 6", cycleFinished));
}

TEST_F(EngineEvents, RawLinesAreLoggedWithTheTimeAndTheLogIsCopied) {
    // The percent sign would be replaced or misread if the text served as a format string.
    reportsAfterPrinting(R"(C:\a 100%s)");
    reportsAfterPrinting("second");

    const std::string log = readFile(R"(D:\vek\repro\swdl\FWUpgrade.log)");
    // The time has the form of asctime without the line break; a day below ten is padded with a
    // blank, hence the blank in [ 1-3].
    const std::string stamp = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] [0-9:]{8} [0-9]{4} ";
    EXPECT_THAT(log, testing::MatchesRegex(stamp + "C:.a 100%s\n" + stamp + "second\n"));
    EXPECT_EQ(readFile(R"(C:\vek\repro\log\engine_reports\FWUpgrade.log)"), log);
}

TEST_F(EngineEvents, AnUpgradeIsRequiredWhereTheBundleHasAnotherVersionForThePlace) {
    // DRUM is not in the bundle, so it is traced but requires nothing.
    EXPECT_EQ(verdictOn("VERSION SYSTEM = V102\r\nVERSION LANGUAGE = DEdeV100;USenV102\r\n"
                        "VERSION STK-OS = V401\r\nVERSION DRUM = V100"),
              "not required");
    EXPECT_THAT(diagnostics(), ElementsAre("Unknown module DRUM installed"));

    // A version without a language is completed with XXxx before the comparison, so V400 becomes
    // XXxxV400 and is compared with XXxxV401.
    EXPECT_EQ(verdictOn("VERSION LANGUAGE = JPjaV100;USenV101\nVERSION STK-OS = V400"), "required");
    EXPECT_THAT(diagnostics(),
                ElementsAre("Unknown version(s) JPjaV100 USenV101 for module LANGUAGE installed, expected "
                            "version(s) JPjaV102 USenV102 ",
                            "Unknown version(s) XXxxV400 for module STK-OS installed, expected version(s) "
                            "XXxxV401 "));
}

TEST_F(EngineEvents, UnavailableVersionsRequireAnUpgradeButManualFirmwareNeverDoes) {
    for (const bool manual : {false, true}) {
        engine().firmware().setManualFirmwareInstalled(manual);
        const std::string expected = manual ? "not required" : "required";
        EXPECT_EQ(verdictOn("VERSION FUSER = V001"), expected);

        responder().treatNext("engine versions", Treatment::fail);
        power().checkUpgradeRequired();
        // The first notice stems from verdictOn above, the second from this check without an
        // answer to "engine versions".
        EXPECT_THAT(notices(), ElementsAre(expected, expected));

        EXPECT_EQ(verdictOn("VERSION FUSER = V300"), "not required");
        {
            const auto unreadable = failEvery(FileStep::Kind::read);
            EXPECT_EQ(verdict(), expected);
        }
        // Unlike a file with a target name and no modules, these count as unavailable versions.
        for (const char* contents : {"", "\r\n", "garbled"}) {
            writeFile(targetInformation, contents);
            EXPECT_EQ(verdict(), expected) << contents;
        }
        platform::removeEntry(targetInformation);
        EXPECT_EQ(verdict(), expected);
    }
}

TEST_F(EngineEvents, AModuleThatIsMissingAfterAnUpgradeGetsItsFilesInTheNext) {
    const auto upgrade = [this] {
        power().startUpgrade();
        return sentFiles();
    };
    const std::string optionFile = "FIN-XXxxV100-MAIN.bin";
    EXPECT_EQ(verdictOn("VERSION FIN-MAIN = V100"), "not required");
    EXPECT_THAT(upgrade(), Not(Contains(optionFile)));

    EXPECT_EQ(verdictOn(""), "required");
    EXPECT_THAT(diagnostics(), ElementsAre("Module FIN-MAIN missing after upgrade"));
    // The engine does not report the module, so its file would be skipped but for the missing
    // module that the last verdict recorded.
    EXPECT_THAT(upgrade(), ElementsAre(optionFile));
    EXPECT_EQ(verdictOn("VERSION FIN-MAIN = V100"), "not required") << "It is back";

    // Other firmware withdraws the request, and the missing modules with it.
    verdictOn("");
    engine().zarp().setModuleInformation("TGMNAME R617\n");
    writeFile(R"(G:\other\R617\FIN-XXxxV101-MAIN.bin)", "");
    service->prepareFirmware(R"(G:\other\R617)", xtmi::SwdlUpgradeType::differentFiles);
    swdl->forceSwdlUnconditional();
    // Shows that the request is gone: the file is skipped once more for want of a reported module.
    EXPECT_THAT(reports(), Contains(HasSubstr("Associated module not reported present")));
    EXPECT_EQ(verdictOn(""), "not required");

    // So does stopUpgrade: what the engine reports after it is what the next upgrade is held against.
    verdictOn("VERSION FIN-MAIN = V100");
    upgrade();
    power().stopUpgrade();
    EXPECT_EQ(verdictOn(""), "not required");
    verdictOn("VERSION FIN-MAIN = V100");
    upgrade();
    EXPECT_EQ(verdictOn(""), "required");

    // Asked for again at once, an upgrade is held against nothing: the earlier report went with the request.
    verdictOn("VERSION FIN-MAIN = V100");
    power().stopUpgrade();
    upgrade();
    EXPECT_EQ(verdictOn(""), "not required");
}

TEST_F(EngineEvents, AModuleThatHasLostItsVersionsInAnUpgradeIsMissing) {
    // A module can vanish from the report or stay with no version after its name; both count as
    // lost.
    for (const char* after : {"", "VERSION FUSER ="}) {
        EXPECT_EQ(verdictOn("VERSION FUSER = V300"), "not required");
        power().startUpgrade();
        EXPECT_EQ(verdictOn(after), "required") << after;
        EXPECT_THAT(diagnostics(), ElementsAre("Module FUSER missing after upgrade"));
        // Clears what the upgrade is held against, so that the second round starts afresh.
        power().stopUpgrade();
    }

    // One that had none before has lost nothing.
    verdictOn("VERSION FUSER =");
    power().startUpgrade();
    EXPECT_EQ(verdictOn(""), "not required");
    EXPECT_THAT(diagnostics(), IsEmpty());
}

}  // namespace
}  // namespace vek::test
