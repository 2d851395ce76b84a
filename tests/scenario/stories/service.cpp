/*
 * Runs two stories on the engine's service interface: one backs up, formats and restores two sets
 * of data files, the other generates, lists and copies reports. Each has a client that turns
 * progress reports into outcomes whose value is a file name. BackupStory finds the moved set by
 * that name and then compares whole folder trees; ReportsStory uses the listed name to ask for the
 * copy and to check it. Both look at the stop flag only between rounds, so a round that has begun
 * runs to its end.
 */
#include "vek/xtmi/service.h"

#include <set>

#include <gtest/gtest.h>

#include "simulator/zarp.h"
#include "tests/scenario/story.h"
#include "tests/support/files.h"

namespace vek::test {
namespace {

using xtmi::ProgressIndicator;

/// Every service client hears of everyone's requests, so this one keeps the books of its own kinds only. The
/// value of a success is the last file that was moved.
class ServiceClient final : public Client, public xtmi::IServiceClient {
public:
    // The set holds the request names that this client may settle. Reports of another kind leave
    // both the outcomes and lastFile_ untouched.
    ServiceClient(World& world, std::set<std::string> requests)
        : Client(world, Served::untilStop), requests_(std::move(requests)) {}

    void serviceModeChanged(bool) override { hear(__func__); }
    void downloadModeChanged(std::int32_t) override { hear(__func__); }

    void engineReportsListed(const std::vector<std::string>& files) override {
        if (requests_.contains("list")) {
            // The first file stands for the whole list. An empty list would make at() throw.
            succeed("list", files.at(0));
        }
    }

    void engineDataProgressChanged(const xtmi::EngineDataProgress& report) override {
        // Indexed by the numeric value of the report's type, so the order matters: 0 is a backup
        // and 4 a copy. A larger value makes at() throw.
        constexpr std::array names{"backup", "restore", "format", "generate", "copy"};
        const std::string request = names.at(static_cast<std::size_t>(report.getType()));
        if (!requests_.contains(request)) {
            return;
        }
        if (report.getProgress() == ProgressIndicator::inProgress) {
            // Each report overwrites the one before: after "a" and "b" in progress, a success has
            // the value "b".
            hear(request, [&] { lastFile_ = report.getFileInfo().getFile(); });
        } else if (const auto file = std::exchange(lastFile_, {});
                   report.getProgress() == ProgressIndicator::succeeded) {
            // The condition above has already emptied lastFile_, and does so for a failure too, so
            // the next request cannot inherit a file. A success without any progress report has an
            // empty value.
            succeed(request, file);
        } else {
            fail(request);
        }
    }

private:
    const std::set<std::string> requests_;
    std::string lastFile_;
};

/// The data files of one of the engine's two modes. A failed upgrade can change the mode at any moment.
struct DataSet {
    std::string engineFolder;
    // Has to stay declared before backup, whose initialiser reads this folder. What lies there
    // when the set is made thus counts as the expected backup until a new one succeeds.
    std::string backupFolder;
    /// What the backup must hold.
    Tree backup = readTree(backupFolder);

    Tree onEngine() const { return readTree(engineFolder); }

    // Formatting is recognised by files that are all empty. A folder without files counts as
    // formatted too.
    bool isFormatted() const {
        const Tree files = onEngine();
        return std::all_of(files.begin(), files.end(), [](const auto& file) { return file.second.empty(); });
    }
};

/// Backs up, formats and restores data that keeps changing. The backup must always be, whole, the last one
/// that was reported as complete.
class BackupStory final : public Story {
public:
    using Story::Story;

    void play() override {
        for (int round = 0; round < 4 && !world.stopping; ++round) {
            changeData();
            backUp();
            format();
            // Makes the engine's data differ from the backup again. In the first round the backup
            // holds generation 1 and the engine generation 2, so a restore that did nothing would
            // be noticed.
            changeData();
            restore();
        }
    }

    void review() override {
        for (const DataSet& set : sets_) {
            EXPECT_TRUE(readTree(set.backupFolder) == set.backup)
                << "Not the last backup: " << set.backupFolder;
        }
    }

private:
    void changeData() {
        ++generation_;
        for (const DataSet& set : sets_) {
            // Takes over the names that are there and replaces their contents, so a set without
            // files stays that way.
            Tree files = set.onEngine();
            for (auto& [name, contents] : files) {
                contents = name + " of generation " + std::to_string(generation_);
            }
            writeTree(set.engineFolder, files);
        }
    }

    void backUp() {
        if (DataSet* const set = move("backup", [&] { service_->backupEngineData(); })) {
            // The expectation moves on only after a reported success, and only for the set that
            // was moved.
            set->backup = set->onEngine();
        }
        // Also runs after a failure, when both folders must still hold their earlier backups.
        review();
    }

    void restore() {
        if (const DataSet* const set = move("restore", [&] { service_->restoreEngineData(); })) {
            EXPECT_TRUE(set->onEngine() == set->backup) << "Not restored: " << set->engineFolder;
        }
    }

    /// The set that is reported as moved, if any is.
    DataSet* move(const std::string& request, const Stage::Action& call) {
        const Outcome outcome = client_->ask(request, call);
        for (DataSet& set : sets_) {
            // The outcome's value is a file name, and the first set with such a file on the engine
            // is taken as the moved one.
            if (outcome.succeeded && set.onEngine().contains(outcome.value)) {
                return &set;
            }
        }
        // A success gets here only if its file is in neither set.
        EXPECT_FALSE(outcome.succeeded) << request << " of nothing";
        return nullptr;
    }

    void format() {
        using Partition = xtmi::EngineFormatPartitionType;
        const Partition partition = dice.oneIn(2) ? Partition::wholeDisk : Partition::bootDevice;
        if (client_->ask("format", [&] { service_->formatEngineHardDiskDrive(partition); }).succeeded) {
            // The whole disk holds both sets and the boot device one. Exactly one is demanded
            // there, so formatting too much fails as well.
            EXPECT_EQ(std::count_if(sets_.begin(), sets_.end(), std::mem_fn(&DataSet::isFormatted)),
                      partition == Partition::wholeDisk ? 2 : 1);
        }
    }

    // Declared before service_, whose initialiser passes it on.
    const std::shared_ptr<ServiceClient> client_ =
        std::make_shared<ServiceClient>(world, std::set<std::string>{"backup", "restore", "format"});
    const std::shared_ptr<xtmi::IServiceServer> service_ = session->getServiceServer(client_);
    std::array<DataSet, 2> sets_{{
        {simulator::Zarp::dataFolder(/*safe=*/false).string(), R"(C:\vek\repro\enginebackup\normal)"},
        {simulator::Zarp::dataFolder(/*safe=*/true).string(), R"(C:\vek\repro\enginebackup\safe)"},
    }};
    int generation_ = 0;
};

/// Has reports generated and listed, and copies one, which must then be the engine's latest.
class ReportsStory final : public Story {
public:
    using Story::Story;

    void play() override {
        for (int round = 0; round < 5 && !world.stopping; ++round) {
            askServed(*client_, "generate", "reports generate", [&] { service_->generateEngineReports(); });
            const std::string file =
                client_->ask("list", [&] { service_->listEngineReportsRequest(); }).value;
            if (client_->ask("copy", [&] { service_->getEngineReport(file, {}); }).succeeded) {
                const Tree copies = readTree(R"(G:\engine_reports)");
                // A missing copy ends play() here, before at() below could throw.
                ASSERT_TRUE(copies.contains(file)) << file;
                EXPECT_EQ(copies.at(file), readFile(R"(C:\vek\repro\log\esw\)" + file));
            }
        }
    }

private:
    const std::shared_ptr<ServiceClient> client_ =
        std::make_shared<ServiceClient>(world, std::set<std::string>{"generate", "list", "copy"});
    const std::shared_ptr<xtmi::IServiceServer> service_ = session->getServiceServer(client_);
};

}  // namespace

std::unique_ptr<Story> makeBackupStory(World& world) {
    return std::make_unique<BackupStory>(world, "backup");
}

std::unique_ptr<Story> makeReportsStory(World& world) {
    return std::make_unique<ReportsStory>(world, "reports");
}

}  // namespace vek::test
