/*
 * Takes firmware from a stick or the bundle through whole upgrade cycles with a simulated engine.
 * prepareFirmware copies the files into a temporary folder, the engine check compares the target
 * name and versions, the chosen files are sent one after another, and a restart makes the engine
 * install them. Tests stop this path by holding or failing a request, striking a file step or
 * resetting the engine, and then check reports, requests and notices. The rule behind many of them
 * is that the engine is told to restart once it has a complete set, or not at all.
 */
#include <boost/filesystem/operations.hpp>

#include "service/folders.h"
#include "tests/server/service/upgradetest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/paths.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::test {
namespace {

namespace fs = boost::filesystem;
using xtmi::SwdlUpgradeType;
using Mode = simulator::Zarp::DownloadMode;

// The order counts: it is the order of sending, and tests below name a file by its place in it.
const std::vector<std::string> newerInTheSample = {"R617-USenV102-LANG.bin",
                                                   "R617-XXxxV211-9F3C-PRINTCTL.bin", "STK-XXxxV401-MAIN.bin",
                                                   "COMMON-XXxxV102-SYSLIB.bin", "R617-XXxxV102-SYSMAIN.bin"};

const std::string stick = R"(G:\stick\R617)";
/// Of a module that the engine lacks; as installed; of a version that neither the engine nor the bundle has.
const std::string foreignFile = "FIN-XXxxV100-MAIN.bin";
const std::string sameFile = "R617-XXxxV300-FUSER.bin";
const std::string newFile = "R617-XXxxV100-BELT.bin";

class FirmwareUpgrade : public UpgradeTest {
protected:
    // sameFile lies in a subfolder and is found there, but arrives under its bare name.
    FirmwareUpgrade() { writeTree(stick, {{foreignFile, "f"}, {"sub/" + sameFile, "s"}, {newFile, "n"}}); }

    void prepare(const std::string& folder, SwdlUpgradeType type = SwdlUpgradeType::differentFiles) {
        service->prepareFirmware(folder, type);
        settle();
    }

    /// Goes from the prepared firmware as far as the request to restart, which the engine holds.
    void transfer() {
        reports();
        // The held restart stops the cycle at "busy 5", after the last file, so a test can look at
        // what was sent.
        responder().treatNext("engine restart", Treatment::hold);
        swdl->forceSwdlUnconditional();
        settle();
    }

    /// Registers a second client, which does nothing but `react`.
    void onReport(std::function<void(const xtmi::SwdlProgress&)> react) {
        struct Client : xtmi::ISwdlClient {
            void swdlProgressChanged(const xtmi::SwdlProgress& progress) override { react(progress); }
            std::function<void(const xtmi::SwdlProgress&)> react;
        };
        const auto second = std::make_shared<Client>();
        second->react = std::move(react);
        session->getSwdlServer(second);
    }

    static fs::path temporary(const std::string& file) {
        return platform::nativePath(temporaryFirmwareFolder) / file;
    }
};

TEST_F(FirmwareUpgrade, SendsWhatDiffersAndTellsEveryStep) {
    prepare(stick);
    // Reports read as busy or idle, state, file and result. In state 0, the preparation, R617
    // begins with result 0 and ends with 1; a failure would be 2.
    EXPECT_THAT(reports(), ElementsAre("busy 0 R617 0", "busy 0 R617 1"));

    swdl->forceSwdlUnconditional();
    EXPECT_THAT(
        reports(),
        ElementsAre(
            "| DLM,----- Download Mode -----",
            "| KORVAlight: Reported targetname R617 matches supplied firmware (R617): continue with upgrade",
            "| KORVAlight: Skipping file " + foreignFile + " Reason: Associated module not reported present",
            "busy 1", "| KORVAlight: Checking files for module FUSER, installed version(s): XXxxV300 ",
            "| KORVAlight: Skipping file " + sameFile + " reason: Same version present/not needed on engine",
            "| KORVAlight: Checking files for module BELT, installed version(s): None",
            "busy 2 " + newFile + " 0", "busy 2 " + newFile + " 1", "busy 5", HasSubstr("download-shell"),
            "busy 3", HasSubstr("Upgrading complete"), "busy 3 " + newFile + " 1", HasSubstr("REBOOT"),
            "busy 5", "idle 5", "| KORVAlight: Upgrade cycle finished"));
    EXPECT_THAT(heard(), ElementsAre("downloadModeChanged 1", "downloadModeChanged 1"));
    // Three files were prepared; foreignFile has no module on the engine and sameFile is installed
    // already, so one is left to send.
    EXPECT_EQ(readTree(simulator::Zarp::firmwareFolder().string()), (Tree{{newFile, "n"}}));
    EXPECT_THAT(readTree(temporaryFirmwareFolder), IsEmpty());
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(FirmwareUpgrade, AllFilesAreSentWithAWarningOfUnknownVersions) {
    prepare(stick, SwdlUpgradeType::allFiles);
    transfer();

    EXPECT_THAT(sentFiles(), ElementsAre(foreignFile, sameFile, newFile));
    EXPECT_THAT(reports("| KORVAlight"),
                ElementsAre(HasSubstr("matches"), "| KORVAlight: Checking files for unknown modules",
                            "| KORVAlight: WARNING: Copying unknown version of " + foreignFile + " to engine",
                            HasSubstr("module FUSER"), HasSubstr("module BELT"),
                            HasSubstr("unknown version of " + newFile)));
}

TEST_F(FirmwareUpgrade, OnlyAnUnconditionalOneIgnoresTheTargetName) {
    for (const auto type : {SwdlUpgradeType::differentFiles, SwdlUpgradeType::allFiles}) {
        // The folder's own name is taken as the name of the target: "stick" is not R617, so the
        // check aborts even though the folder holds the same files.
        prepare(R"(G:\stick)", type);
        engine().zarp().setDownloadMode(Mode::normal);
        transfer();
        EXPECT_THAT(reports(), ElementsAre("| KORVAlight: Reported targetname R617 does not match supplied "
                                           "firmware (stick): upgrade ABORTED",
                                           "idle 0 R617 2"));
    }
    EXPECT_THAT(notices(), ElementsAre("abandoned", "abandoned"));

    prepare(R"(G:\stick)", SwdlUpgradeType::unconditional);
    transfer();
    EXPECT_THAT(sentFiles(), ElementsAre(foreignFile, sameFile, newFile));
    EXPECT_THAT(reports("|"), IsEmpty());
}

TEST_F(FirmwareUpgrade, AnEmptyFolderNameMeansTheBundle) {
    prepare("");
    transfer();
    EXPECT_EQ(sentFiles(), newerInTheSample);
}

TEST_F(FirmwareUpgrade, UnusableFirmwareEndsTheCycleAtOnce) {
    writeFile(R"(G:\mixed\readme.txt)", "");
    fs::create_directory(platform::nativePath(R"(G:\empty)"));
    for (const std::string name : {"missing", "empty", "mixed"}) {
        prepare("G:/" + name);
        EXPECT_THAT(reports(), ElementsAre("busy 0 " + name + " 0", "idle 0 " + name + " 2"));
    }
    transfer();
    EXPECT_THAT(notices(), ElementsAre("abandoned", "abandoned", "abandoned"));
    EXPECT_THAT(sentFiles(), IsEmpty());
}

TEST_F(FirmwareUpgrade, TheEngineIsAskedNothingForABundleThatCannotBePrepared) {
    // One file that is no firmware makes the whole bundle unusable, and that is found before the
    // first request to the engine.
    writeFile(R"(D:\vek\repro\swdl\fw\R617_sample\R617\readme.txt)", "");
    responder().forgetReceived();
    power().startUpgrade();

    EXPECT_THAT(received(""), ElementsAre("upgrade abandoned"));
}

TEST_F(FirmwareUpgrade, AnEngineCheckThatAnswersAfterTheCycleHasEndedLeavesTheEngineAlone) {
    // Each entry ends the cycle in another way while the answer to "zarp info" is held: engine
    // message, reset event, reset request, and a new preparation that fails. The late answer must
    // find no cycle to go on with.
    const std::function<void()> endings[] = {
        [this] {
            engine().status().printerClients.tell(&IPrinterStatusClient::engineMessageReported, 7, "jam");
        },
        [this] { engine().status().printerClients.tell(&IPrinterStatusClient::engineResetReported); },
        [this] { service->resetEngine(); },
        [this] { prepare(R"(G:\missing)"); },
    };
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        engine().zarp().setDownloadMode(Mode::none);  // Even if an earlier round has left it on.
        prepare(stick);
        responder().treatNext("zarp info", Treatment::hold);
        swdl->forceSwdlUnconditional();
        settle();
        end();
        settle();
        responder().forgetReceived();

        // Fails if nothing was held, as the check after it would then prove nothing.
        ASSERT_TRUE(responder().releaseHeld());
        EXPECT_THAT(received("engine "), IsEmpty());
    }
}

TEST_F(FirmwareUpgrade, AnEngineCheckWithNothingPreparedAsksForDownloadMode) {
    swdl->forceSwdlUnconditional();

    EXPECT_THAT(received("engine "), ElementsAre("download mode"));
    EXPECT_THAT(heard(), ElementsAre("downloadModeChanged 1"));
    EXPECT_THAT(reports(), ElementsAre("| DLM,----- Download Mode -----")) << "and no cycle";
}

TEST_F(FirmwareUpgrade, FirmwareWithinTheTemporaryFolderIsRefusedAndKept) {
    // Preparation empties the temporary folder before it copies. Taking firmware from inside it
    // would thus delete the source, here the only copy.
    const Tree files = {{"R617/" + newFile, "only copy"}};
    writeTree(temporaryFirmwareFolder, files);
    fs::create_directory_symlink(temporary("R617"), platform::nativePath(R"(G:\link)"));

    // The folder itself, a path into it with other case, slashes and "..", a link, and the native
    // path: a comparison of plain strings would miss the last three.
    const std::string folders[] = {temporaryFirmwareFolder, "d:/VEK/repro/swdl/fw/../Temp/R617/",
                                   R"(G:\link)", temporary("R617").string()};
    for (const auto& folder : folders) {
        prepare(folder);
        EXPECT_FALSE(swdlClient->busy) << folder;
        EXPECT_EQ(readTree(temporaryFirmwareFolder), files) << folder;
    }
    EXPECT_THAT(notices(), testing::SizeIs(4));
}

TEST_F(FirmwareUpgrade, LeftoversThatCannotBeRemovedFailThePreparation) {
    // A file left from other firmware would be sent along with the new ones.
    writeTree(temporaryFirmwareFolder, {{"R617-XXxxV001-DRUM.bin", "of other firmware"}});
    {
        const auto faults = failEvery(FileStep::Kind::remove);
        prepare(stick);
        EXPECT_THAT(notices(), ElementsAre("abandoned"));
    }

    fs::permissions(temporary(""), fs::owner_read | fs::owner_exe);
    const auto ordinaryUser = heedPermissions();
    prepare(stick);
    EXPECT_EQ(reports().back(), "busy 0 R617 1") << "That they are read-only is no hindrance";
}

TEST_F(FirmwareUpgrade, AFileErrorAfterThePreparationEndsTheCycle) {
    engine().zarp().setDownloadMode(Mode::normal);
    // The first takes the whole folder away. The second adds a link to nowhere, which shows in a
    // listing but cannot be read.
    const std::function<void()> mishaps[] = {
        [] { fs::remove_all(temporary("")); },
        [] { fs::create_symlink("nowhere", temporary("R617-XXxxV100-DRUM.bin")); },
    };
    for (const auto& mishap : mishaps) {
        prepare(stick);
        mishap();
        transfer();
        EXPECT_EQ(reports().back(), "idle 0 R617 2");
    }
    EXPECT_THAT(notices(), ElementsAre("abandoned", "abandoned"));

    prepare(stick);
    transfer();
    EXPECT_THAT(sentFiles(), ElementsAre(newFile));
}

TEST_F(FirmwareUpgrade, AfterAFileErrorAtAnyStepTheEngineInstallsAllFilesOrNone) {
    trace::setLevel(0);
    const Tree firmware = {{foreignFile, "f"}, {sameFile, "s"}, {newFile, "n"}};
    const auto upgrade = [this] {
        // Each round starts with an empty engine folder, so files of an earlier one cannot make up
        // a set.
        fs::remove_all(simulator::Zarp::firmwareFolder());
        responder().forgetReceived();
        prepare(stick, SwdlUpgradeType::unconditional);
        swdl->forceSwdlUnconditional();
        settle();
    };
    for (int place = 0; strikeAt(place, Mishap::failure, upgrade); ++place) {
        SCOPED_TRACE(place);
        ASSERT_FALSE(swdlClient->busy);
        // The request to restart is the dividing line: without it the upgrade must be abandoned,
        // with it the engine must have all three files.
        if (received("engine restart").empty()) {
            ASSERT_THAT(notices(), ElementsAre("abandoned"));
        } else {
            ASSERT_THAT(notices(), IsEmpty());
            ASSERT_EQ(readTree(simulator::Zarp::firmwareFolder().string()), firmware);
        }
    }
}

TEST_F(FirmwareUpgrade, AfterAFailedTransferANewTryCompletes) {
    // The 1 skips the first matching request, so the second file fails and is named in the report.
    responder().treatNext("zarp firmware", Treatment::fail, 1);
    power().startUpgrade();
    EXPECT_EQ(reports().back(), "idle 2 " + newerInTheSample[1] + " 2");
    EXPECT_THAT(sentFiles(), testing::SizeIs(2));
    EXPECT_THAT(received("engine restart"), IsEmpty());
    EXPECT_THAT(notices(), ElementsAre("abandoned"));

    responder().forgetReceived();
    power().startUpgrade();
    EXPECT_EQ(sentFiles(), newerInTheSample);
    power().checkUpgradeRequired();
    EXPECT_THAT(notices(), ElementsAre("not required"));
}

TEST_F(FirmwareUpgrade, AModuleThatIsReportedTwiceGetsItsFilesOnce) {
    engine().zarp().claimInfo(
        "DLMODE NORMAL\nTGMNAME R617\nVERSION BELT = V001\nVERSION BELT = V002\n"
        "VERSION FUSER = V300");
    prepare(stick);
    transfer();
    EXPECT_THAT(sentFiles(), ElementsAre(newFile));
    EXPECT_EQ(reports().back(), "busy 5");
}

TEST_F(FirmwareUpgrade, SkippedFilesDoNotDeepenTheStack) {
    std::vector<const void*> depths;
    // Takes the address of its own stack frame at each skipped file. If skipping one file called
    // the code for the next from within, the addresses would move; equal ones show that the stack
    // does not grow with the number of files.
    onReport([&depths](const xtmi::SwdlProgress& progress) {
        if (progress.getFileInfo() && progress.getFileInfo()->getFile().ends_with("needed on engine")) {
            depths.push_back(__builtin_frame_address(0));
        }
    });
    writeTree(stick, {{"R617-XXxxV100-FONTS.bin", ""}, {"R617-XXxxV150-SCANCTL.bin", ""}});
    prepare(stick);
    transfer();

    ASSERT_EQ(depths.size(), 3U);
    EXPECT_THAT(depths, testing::Each(depths.front()));
}

TEST_F(FirmwareUpgrade, ATransferGoesOnThroughOtherRequestsAndAnEngineMessage) {
    responder().treatNext("zarp firmware", Treatment::hold, 1);
    power().startUpgrade();
    reports();
    // Files not yet sent lie here; a request that cleared the folder would break the transfer.
    const Tree waiting = readTree(temporaryFirmwareFolder);

    // During a transfer a new preparation is refused with a line of text, and the engine message
    // that would end a merely prepared cycle is ignored.
    prepare(stick, SwdlUpgradeType::unconditional);
    EXPECT_THAT(reports(), ElementsAre(HasSubstr("| KORVAlight: Firmware transfer in progress")));

    engine().status().printerClients.tell(&IPrinterStatusClient::engineMessageReported, 7, "jam");
    const Lines requests = received("");
    power().stopUpgrade();
    power().startUpgrade();
    EXPECT_EQ(received(""), requests);
    EXPECT_EQ(readTree(temporaryFirmwareFolder), waiting);

    responder().releaseHeld();
    EXPECT_EQ(sentFiles(), newerInTheSample);
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(FirmwareUpgrade, AResetDuringATransferAbandonsItAtTheNextReplyAndANewTryCompletes) {
    const std::function<void()> resets[] = {
        [this] {
            responder().treatNext("engine reset", Treatment::fail);  // So that no event follows.
            service->resetEngine();
        },
        [this] { engine().firmware().resetEngine(); },
    };
    // The skip count picks the request to hold: "zarp info" is asked once for the engine check and
    // again during the transfer, and the second one is meant. With five files, skipping four holds
    // the last.
    const struct {
        const char* request;
        int skip;
        std::string file;
    } openRequests[] = {
        {"zarp firmware", 0, newerInTheSample.front()},
        {"zarp info", 1, "R617"},
        // Last, so that the new try below must send again the files that the reset during the last one lost.
        {"zarp firmware", 4, newerInTheSample.back()},
    };
    for (const auto& reset : resets) {
        for (const auto& [request, skip, file] : openRequests) {
            SCOPED_TRACE(file);
            engine().zarp().setDownloadMode(Mode::normal);
            responder().treatNext(request, Treatment::hold, skip);
            power().startUpgrade();
            settle();
            reset();
            reports();
            responder().forgetReceived();

            // The transfer does not stop at the reset itself but when the open request is
            // answered, whereupon no further file may be sent.
            ASSERT_TRUE(responder().releaseHeld());
            EXPECT_THAT(reports(), ElementsAre("idle 2 " + file + " 2"));
            EXPECT_THAT(received(""), ElementsAre("upgrade abandoned"));
        }
    }

    responder().forgetReceived();
    power().startUpgrade();
    EXPECT_EQ(sentFiles(), newerInTheSample);
    power().checkUpgradeRequired();
    EXPECT_THAT(notices(), ElementsAre("not required"));
}

TEST_F(FirmwareUpgrade, AResetFromAnyReportOfATransferAbandonsIt) {
    // Counts down to zero once; below zero it does nothing, so reports during the preparation have
    // no effect. The reset then comes from inside a report, while the service is still at work in
    // the step that sent it.
    int reportsToGo = 0;
    onReport([&](const xtmi::SwdlProgress& /*progress*/) {
        if (--reportsToGo == 0) {
            responder().forgetReceived();
            service->resetEngine();
        }
    });
    // The transfer starts after the line on the target name, and has seven reports.
    for (int report = 2; report <= 8; ++report) {
        SCOPED_TRACE(report);
        engine().zarp().setDownloadMode(Mode::normal);
        prepare(stick);
        reportsToGo = report;
        swdl->forceSwdlUnconditional();

        EXPECT_THAT(notices(), ElementsAre("abandoned"));
        EXPECT_THAT(sentFiles(), IsEmpty());
        EXPECT_THAT(received("engine "), ElementsAre("reset"));
    }
}

TEST_F(FirmwareUpgrade, AClientThatThrowsDoesNotHoldUpTheTransfer) {
    onReport([](const xtmi::SwdlProgress& progress) {
        if (progress.getState() == xtmi::SwdlState::starting) {
            throw std::runtime_error("a client's bug");
        }
    });
    power().startUpgrade();

    EXPECT_EQ(sentFiles(), newerInTheSample);
    EXPECT_THAT(takeFatals(), Contains(HasSubstr("a client's bug")));
}

TEST_F(FirmwareUpgrade, NothingIsSentAfterTheModuleHasStopped) {
    responder().treatNext("zarp firmware", Treatment::hold);
    power().startUpgrade();
    settle();
    lifecycle.perform(Step::stop);

    responder().forgetReceived();
    responder().releaseHeld();
    // Neither the late reply nor this console line may bring a request once the module has
    // stopped.
    engine().firmware().print("DLM,--- Download Mode ---");
    EXPECT_THAT(received(""), IsEmpty());
}

TEST_F(FirmwareUpgrade, SafeModeWaitsForTheResetKeyUnlessABootromErrorCausedIt) {
    engine().zarp().setDownloadMode(Mode::safe);
    power().startUpgrade();
    // In this mode the cycle waits at state 4, and the service does not ask for the restart by
    // itself.
    EXPECT_EQ(reports().back(), "busy 4");
    EXPECT_THAT(received("engine restart"), IsEmpty());

    // The failed restart prints an ECODE line, which ends the cycle and explains why the next
    // upgrade, still in safe mode, runs to its end without waiting.
    responder().treatNext("engine restart", Treatment::fail);
    service->restartEngine();
    EXPECT_THAT(reports(), ElementsAre("busy 5", "| ECODE,E100,0001", "idle 5"));

    power().startUpgrade();
    EXPECT_EQ(reports().back(), "| KORVAlight: Upgrade cycle finished");
    EXPECT_THAT(heard(), testing::Each("downloadModeChanged 2"));
}

TEST_F(FirmwareUpgrade, AnEngineThatGivesUpOnRepeatedRequestsForDownloadModeEndsTheCycle) {
    // Without a reported mode the service keeps asking for download mode. The engine gives up in
    // the end, and that must finish the cycle.
    engine().zarp().claimInfo("");
    power().startUpgrade();
    EXPECT_EQ(reports().back(), "| KORVAlight: Upgrade cycle finished");
    EXPECT_THAT(sentFiles(), IsEmpty());
}

TEST_F(FirmwareUpgrade, TheEstimateCountsGigabytesAndThePercentageFollowsIt) {
    // 5.2 GB is beyond 4,294,967,295, the largest 32-bit number, so a size kept in 32 bits would
    // wrap. Sent are 5,200,000,000 + 18,000 + 709,000 = 5,200,727,000 bytes, the TransferSize
    // expected below.
    const std::pair<std::string, std::uintmax_t> sizes[] = {
        {newFile, 5'200'000'000},
        {sameFile, 900'000'000},  // It is not sent, so it does not count.
        {"R617-XXxxV100-SUB1.bin", 18'000},
        {"STK-XXxxV401-MAIN.bin", 709'000},
    };
    prepare(stick);
    for (const auto& [file, size] : sizes) {
        writeFile(temporary(file).string(), "");
        fs::resize_file(temporary(file), size);
    }
    // The first request fails at once, so no file of this size is sent; the estimate has been
    // traced by then.
    responder().treatNext("zarp firmware", Treatment::fail);
    transfer();

    // 4429 s for the belt, 30 s for SUB1, 220 s for the stacker, and 20 s each for SUB2 and STK-OS.
    EXPECT_THAT(takeTraces("Step"),
                ElementsAre("Step2Time=2000 TransferSize=5200727000]", "Step3Time=4719]", "Step1Time=268]"));

    // The installation time adds up to 4429 + 30 + 220 + 20 + 20 = 4719, and the three steps to
    // 2000 + 4719 + 268 = 6987 seconds, the point at which 100 is expected.
    const std::uint64_t start = clock->seconds;
    const auto percentageAfter = [&](std::uint64_t seconds) {
        clock->seconds = start + seconds;
        engine().firmware().print("tick");
        settle();
        return swdlClient->percentage.load();
    };
    // 3493 * 100 / 6987 is 49.99, cut to 49. Past the estimate the figure falls back below 100: 91
    // after 70 seconds more, 90 at twice the estimate.
    EXPECT_EQ(percentageAfter(3493), 49);
    EXPECT_EQ(percentageAfter(6987), 100);
    EXPECT_EQ(percentageAfter(7057), 91);
    EXPECT_EQ(percentageAfter(13974), 90);
    prepare(stick);
    EXPECT_EQ(swdlClient->percentage, 0);
}

using UpgradeWithoutABundle = ServiceTest;

TEST_F(UpgradeWithoutABundle, ReadsFileNamesByTheProductsAbbreviations) {
    dvcprx::vorn::FWVersioning::setVQDTGMNAME("");  // An earlier test of this process may have set it.
    // With the product name cleared, the service has to supply it again before it reads
    // R617-USenV102-LANG.bin, or the module LANG would not be found in the name.
    writeTree(stick, {{"R617-USenV102-LANG.bin", ""}});
    service->prepareFirmware(stick, SwdlUpgradeType::differentFiles);
    service->checkEngineModeAndStartFirmwareUpgradeIfRequired();
    settle();

    EXPECT_THAT(responder().received("zarp firmware"), ElementsAre(HasSubstr("LANG")));
}

}  // namespace
}  // namespace vek::test
