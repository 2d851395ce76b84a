#include <cstdlib>

#include "service/service.h"
#include "simulator/connector.h"
#include "simulator/status.h"
#include "tests/server/service/upgradetest.h"
#include "tests/support/filefaults.h"
#include "vek/platform/paths.h"

namespace vek::test {
namespace {

using xtmi::EngineFormatPartitionType;

using EngineInfo = ControllerTest;

TEST_F(EngineInfo, TheFirstLineThatBeginsWithAModeCounts) {
    const std::pair<const char*, DownloadMode> cases[] = {
        {"", DownloadMode::none},
        {" DLMODE SAFE\nDLMODE safe\nDLMODE  SAFE", DownloadMode::none},
        {"one\ntwo\nDLMODE SAFELY\r\n", DownloadMode::safe},
        {"DLMODE NORMAL\nDLMODE SAFE", DownloadMode::normal},
    };
    for (const auto& [text, mode] : cases) {
        EXPECT_EQ(getDownloadMode(text), mode) << text;
    }
}

TEST_F(EngineInfo, AFileNameReachesUpToTheLastQuotedText) {
    std::vector<std::string> names;
    for (const auto& file : getRegisteredBackupFiles("REGISTRED_BKUPNAME_N a b \"c\" \"d\" rest\r\n"
                                                     "REGISTRED_BKUPNAME_S safe \"\"\n"
                                                     "REGISTERED_BKUPNAME_N spelling \"\"\n"
                                                     "REGISTRED_BKUPNAME_N unquoted\n"
                                                     " REGISTRED_BKUPNAME_N indented \"\"\n"
                                                     "REGISTRED_BKUPNAME_N last \"\"")) {
        names.push_back(file.name);
    }
    EXPECT_THAT(names, ElementsAre("a b \"c\"", "last"));
}

using ReplySink = ControllerTest;

TEST_F(ReplySink, OnlyStatusZeroSucceedsAndOnlySomeFailuresAreFatal) {
    std::vector<int> succeeded;
    std::vector<int> fatal;
    for (int status = 0; status <= 12; ++status) {
        StatusReplySink("a.dat", [&](bool ok) {
            if (ok) {
                succeeded.push_back(status);
            }
        }).reportStatus(zarpi::Status{status});
        for (const auto& entry : takeEntries(trace::Entry::Kind::fatal)) {
            EXPECT_EQ(entry.code, 11535);
            fatal.push_back(status);
        }
    }
    EXPECT_THAT(succeeded, ElementsAre(0));
    EXPECT_THAT(fatal, ElementsAre(2, 4, 6, 7, 8, 10, 11, 12));
    EXPECT_EQ(takeTraces().front(), "a.dat: a.dat:OK");
}

using ServiceAlone = ControllerTest;

TEST_F(ServiceAlone, FailsWhatNeedsZarpBeforeItIsConnected) {
    const auto service = std::make_shared<Service>();
    const auto client = std::make_shared<ServiceClient>();
    service->registerServiceClient(client);
    service->backupEngineData();
    service->restoreEngineData();
    service->formatEngineHardDiskDrive(EngineFormatPartitionType::bootDevice);

    EXPECT_THAT(client->calls.take(),
                ElementsAre("0 BACKUP 2 2", "1 RESTORE 2 2", "2 format 0 0", "2 FORMAT 2 2"));
}

TEST_F(ServiceAlone, AbandonsPreparedFirmwareWithoutZarp) {
    platform::install<zarpi::IZarp>(nullptr);
    writeFile(R"(G:\R617\R617-XXxxV100-BELT.bin)", "");
    const auto service = std::make_shared<Service>();
    const auto client = std::make_shared<SwdlClient>();
    service->connect();
    service->registerSwdlClient(client);
    service->prepareFirmware(R"(G:\R617)", xtmi::SwdlUpgradeType::differentFiles);
    service->forceSwdlUnconditional();

    EXPECT_THAT(client->calls.take(), ElementsAre("busy 0 R617 0", "busy 0 R617 1", "idle 0 R617 2"));
    EXPECT_THAT(responder().received("upgrade"), ElementsAre("upgrade abandoned"));
}

TEST_F(ServiceAlone, IsNeitherKeptAliveNorReachedByAnAnswerThatIsDue) {
    auto service = std::make_shared<Service>();
    const std::weak_ptr<Service> watch = service;
    responder().treatNext("reports generate", Treatment::hold);
    service->generateEngineReports();
    service.reset();
    settle();

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(responder().releaseHeld());
}

using ServiceClients = ServiceTest;

TEST_F(ServiceClients, HearOnceForEachRegistrationUntilTheModuleStops) {
    session->getServiceServer(nullptr);
    EXPECT_EQ(session->getSwdlServer(nullptr)->getProductName(), "R617");
    EXPECT_EQ(server->createServerSession("other")->getServiceServer(client), service);
    engine().firmware().print("A line for the software-download clients");
    engine().status().printerClients.tell(&IPrinterStatusClient::serviceModeChanged, true);
    EXPECT_THAT(heard(), ElementsAre("serviceModeChanged true", "serviceModeChanged true"));
    EXPECT_THAT(
        responder().received(),
        testing::IsSupersetOf({"zarp client XTMS Service", "status register printer client XTMS Service"}));

    lifecycle.perform(Step::stop);
    engine().status().printerClients.tell(&IPrinterStatusClient::serviceModeChanged, false);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(client.use_count(), 1);
}

TEST_F(ServiceClients, HearNoAnswerThatComesAfterTheStop) {
    responder().setPolicy([](const std::string& /*request*/) { return Treatment::hold; });
    service->backupEngineData();
    service->formatEngineHardDiskDrive(EngineFormatPartitionType::bootDevice);
    service->generateEngineReports();
    service->listEngineReportsRequest();
    heard();
    lifecycle.perform(Step::stop);
    lifecycle.perform(Step::registration);
    session->getServiceServer(client);
    responder().releaseHeld();
    EXPECT_THAT(heard(), IsEmpty());

    engine().status().printerClients.tell(&IPrinterStatusClient::serviceModeChanged, true);
    EXPECT_THAT(heard(), ElementsAre("serviceModeChanged true")) << "It is served in the module's next life";
    lifecycle.perform(Step::connect);
}

TEST_F(ServiceClients, AreNotKeptIfTheyRegisterDuringOrAfterTheStop) {
    const auto swdlClient = std::make_shared<SwdlClient>();
    const auto expectNotKept = [&](const char* moment) {
        session->getServiceServer(client);
        session->getSwdlServer(swdlClient);
        settle();
        EXPECT_EQ(client.use_count(), 1) << moment;
        EXPECT_EQ(swdlClient.use_count(), 1) << moment;
    };
    lifecycle.begin(Step::stop);
    expectNotKept("during");
    expectNotKept("after");

    lifecycle.perform(Step::registration);
    lifecycle.perform(Step::stop);
    expectNotKept("after a stop that came before the connect step");
}

TEST_F(ServiceClients, GetNothingFromAConnectorWithoutAServiceObject) {
    engine().connector().registerServiceServer(nullptr);

    EXPECT_EQ(session->getServiceServer(client), nullptr);
    EXPECT_EQ(session->getSwdlServer(nullptr), nullptr);
}

class Format : public ServiceTest {
protected:
    std::vector<std::string> format(EngineFormatPartitionType partition) {
        service->formatEngineHardDiskDrive(partition);
        return heard();
    }

    static constexpr const char* firmware = R"(D:\vek\repro\swdl\fw)";
};

TEST_F(Format, NamesTheBootPartitionButSendsTheProductsFileForTheWholeDisk) {
    writeTree(firmware,
              {{"R605/AHDFormat.ift", ""}, {"V2-R617/AHDFormat.ift", ""}, {"V2-R617/BHDFormat.ift", ""}});
    for (const auto partition :
         {EngineFormatPartitionType::bootDevice, EngineFormatPartitionType::wholeDisk}) {
        EXPECT_THAT(format(partition), ElementsAre("2 format 0 0", "2 FORMAT 1 1"));
        EXPECT_THAT(responder().received("zarp format"),
                    ElementsAre(partition == EngineFormatPartitionType::bootDevice
                                    ? "zarp format partition HDDFormatBOOTDEV"
                                    : R"(zarp format disk D:\vek\repro\swdl\fw\V2-R617\AHDFormat.ift)"));
        responder().treatNext("zarp format", Treatment::fail);
        EXPECT_THAT(format(partition), ElementsAre("2 format 0 0", "2 FORMAT 2 2"));
        responder().forgetReceived();
    }
}

TEST_F(Format, SendsNothingWithoutAFormatFileOrForAnUnknownPartition) {
    const auto expectFailure = [this](const char* fatal) {
        EXPECT_THAT(format(EngineFormatPartitionType::wholeDisk),
                    ElementsAre("2 format 0 0", "2 FORMAT 2 2"));
        EXPECT_THAT(takeFatals(), ElementsAre(fatal));
    };
    expectFailure("Invalid engine firmware present on controller");
    writeTree(firmware, {{"R605/HDFormat.ift", ""}});
    expectFailure("Invalid engine firmware present on controller");
    writeTree(firmware, {{"R617/hdformat.ift", ""}});
    expectFailure("Could not locate *HDFormat.ift file");

    EXPECT_THAT(format(EngineFormatPartitionType{2}), IsEmpty());
    EXPECT_THAT(takeFatals(), ElementsAre("Unknown partition for formatEngineHardDiskDrive"));
    EXPECT_THAT(responder().received("zarp format"), IsEmpty());
}

class Reports : public ServiceTest {
protected:
    Reports() { setenv("VEKROOT", R"(C:\vek\repro)", /*replace=*/1); }

    std::vector<std::string> get(const std::string& file) {
        service->getEngineReport(file, R"(C:\elsewhere)");
        return heard();
    }

    static constexpr const char* swdl = R"(D:\vek\repro\swdl)";
    static constexpr const char* reports = R"(G:\engine_reports)";
};

TEST_F(Reports, GeneratingTellsItsStartAndItsOutcome) {
    responder().treatNext("reports generate", Treatment::fail, 1);
    for (const char* outcome : {"3 reports 1 1", "3 reports 2 2"}) {
        service->generateEngineReports();
        EXPECT_THAT(heard(), ElementsAre("3 reports 0 0", outcome));
    }
}

TEST_F(Reports, TheListIsFixedEvenAfterAFailedTransferButForTheUpgradeLog) {
    const std::string fixed =
        "listed CP-PRINT-RPT.TXT D-PRINT-RPT.TXT ENV-PRT-RPT.TXT HIST-PRT-RPT.TXT KEY-HIST-RPT.TXT "
        "PJH-P-1-RPT.TXT PJH-P-2-RPT.TXT P-PRINT-RPT.TXT TNRB-RPT.TXT USBH_PRT-RPT.TXT USER-PRT-RPT.TXT";
    responder().treatNext("reports transfer", Treatment::fail);
    service->listEngineReportsRequest();
    EXPECT_THAT(heard(), ElementsAre(fixed));

    writeTree(swdl, {{"fwupgrade.LOG", ""}});
    service->listEngineReportsRequest();
    EXPECT_THAT(heard(), ElementsAre(fixed + " FWUpgrade.log"));
}

TEST_F(Reports, OneIsCopiedUnderTheNameAskedForAndTheEngineLogFolderComesFirst) {
    writeTree(R"(C:\vek\repro\log\esw)", {{"BOTH.TXT", "engine"}});
    writeTree(swdl, {{"BOTH.TXT", "download"}, {"FWUpgrade.log", "log"}});
    writeTree(reports, {});

    EXPECT_THAT(get("both.txt"), ElementsAre("4 both.txt 1 1"));
    EXPECT_THAT(get("FWUpgrade.log"), ElementsAre("4 FWUpgrade.log 1 1"));
    EXPECT_THAT(get("../xtms.log"), ElementsAre("4 ../xtms.log 2 2"));
    EXPECT_EQ(readTree(reports), (Tree{{"both.txt", "engine"}, {"FWUpgrade.log", "log"}}));

    setenv("VEKROOT", platform::nativePath(R"(C:\vek\repro)").c_str(), /*replace=*/1);
    writeTree(R"(C:\vek\repro\log\esw)", {{"NATIVE.TXT", "native"}});
    EXPECT_THAT(get("native.txt"), ElementsAre("4 native.txt 1 1"));
    EXPECT_THAT(readTree(reports), Contains(testing::Pair("native.txt", "native")));
}

TEST_F(Reports, OneThatIsNotCopiedIsReportedAsFailed) {
    writeTree(swdl, {{"a.txt", "text"}});
    EXPECT_THAT(get("a.txt"), ElementsAre("4 a.txt 2 2")) << "The report folder is missing";

    writeTree(reports, {});
    {
        const auto brokenDisk = failEvery(FileStep::Kind::write);
        EXPECT_THAT(get("a.txt"), ElementsAre("4 a.txt 2 2"));
    }
    unsetenv("VEKROOT");
    EXPECT_THAT(get("a.txt"), ElementsAre("4 a.txt 2 2"));
    EXPECT_THAT(takeFatals(), ElementsAre("no VEKROOT"));
    EXPECT_THAT(readTree(reports), IsEmpty());
}

}  // namespace
}  // namespace vek::test
