#include "vek/xtmi/service.h"

#include <atomic>
#include <mutex>

#include "host/jobs/job.h"

namespace vek::host {
namespace {

using xtmi::ProgressIndicator;

class ServiceClient final : public xtmi::IServiceClient {
public:
    explicit ServiceClient(Inbox& inbox) : inbox_(inbox) {}

    /// The module keeps its clients until it stops, and tells each of them about the work of all.
    void stopListening() { listening_ = false; }

    std::vector<std::string> listedReports() const {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

    void engineReportsListed(const std::vector<std::string>& files) override {
        put("listed " + std::to_string(files.size()) + " reports");
        const std::lock_guard lock(mutex_);
        reports_ = files;
    }
    void serviceModeChanged(bool on) override { put(on ? "service mode is on" : "service mode is off"); }
    void downloadModeChanged(std::int32_t mode) override { put("download mode " + std::to_string(mode)); }

    void engineDataProgressChanged(const xtmi::EngineDataProgress& progress) override {
        const xtmi::FileInfo& info = progress.getFileInfo();
        if (info.getState() != ProgressIndicator::failed) {
            put(info.getFile() +
                (info.getState() == ProgressIndicator::succeeded ? ": done" : ": under way"));
        } else if (listening_) {
            inbox_.putFailure(info.getFile() + ": failed");
        }
    }

private:
    void put(const std::string& text) {
        if (listening_) {
            inbox_.put(text);
        }
    }

    Inbox& inbox_;
    std::atomic<bool> listening_{true};
    mutable std::mutex mutex_;
    std::vector<std::string> reports_;
};

class ServiceJob : public Job {
public:
    using Job::Job;
    ~ServiceJob() override { client_->stopListening(); }

    void run() final { work(*session().getServiceServer(client_)); }

protected:
    const ServiceClient& client() const { return *client_; }

private:
    virtual void work(xtmi::IServiceServer& service) = 0;

    const std::shared_ptr<ServiceClient> client_ = std::make_shared<ServiceClient>(context().inbox);
};

class BackupJob final : public ServiceJob {
    using ServiceJob::ServiceJob;

    void work(xtmi::IServiceServer& service) override {
        step("back up the engine's data");
        service.backupEngineData();
        expect("BACKUP: done");
    }
};

class FormatJob final : public ServiceJob {
    using ServiceJob::ServiceJob;

    void work(xtmi::IServiceServer& service) override {
        step("format the engine's boot partition");
        service.formatEngineHardDiskDrive(xtmi::EngineFormatPartitionType::bootDevice);
        expect("FORMAT: done");
    }
};

class RestoreJob final : public ServiceJob {
    using ServiceJob::ServiceJob;

    void work(xtmi::IServiceServer& service) override {
        step("restore the engine's data");
        service.restoreEngineData();
        expect("RESTORE: done");
    }
};

class ReportsJob final : public ServiceJob {
    using ServiceJob::ServiceJob;

    void work(xtmi::IServiceServer& service) override {
        step("have the engine generate its reports");
        service.generateEngineReports();
        expect("reports: done");

        step("list them");
        service.listEngineReportsRequest();
        expect("listed");

        step(R"(copy them to G:\engine_reports)");
        for (const auto& report : client().listedReports()) {
            service.getEngineReport(report, {});
            expect(report + ": done");
        }
    }
};

}  // namespace

std::unique_ptr<Job> makeBackupJob(const Context& context) {
    return std::make_unique<BackupJob>(context);
}

std::unique_ptr<Job> makeFormatJob(const Context& context) {
    return std::make_unique<FormatJob>(context);
}

std::unique_ptr<Job> makeRestoreJob(const Context& context) {
    return std::make_unique<RestoreJob>(context);
}

std::unique_ptr<Job> makeReportsJob(const Context& context) {
    return std::make_unique<ReportsJob>(context);
}

}  // namespace vek::host
