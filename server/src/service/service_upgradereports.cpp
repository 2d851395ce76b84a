// Telling the clients, the upgrade log and the engine power connector how a firmware upgrade stands.

#include <iomanip>
#include <locale>
#include <sstream>

#include "fileutils/src/attempt.h"
#include "fileutils/src/fileutils.h"
#include "service/folders.h"
#include "service/service.h"
#include "vek/epchalvo.h"
#include "vek/platform/clock.h"
#include "vek/platform/files.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

/// Marks a report's file text as a line for the user to read.
constexpr const char* rawTextMark = "_RAW_:";
constexpr const char* upgradeLogCopyFolder = R"(C:\vek\repro\log\engine_reports)";

xtmi::FileInfo makeFileInfo(std::string file, xtmi::ProgressIndicator state) {
    xtmi::FileInfo info;
    info.setFile(std::move(file));
    info.setState(state);
    return info;
}

}  // namespace

void Service::reportSwdlState(xtmi::SwdlState state, const std::optional<std::string>& file,
                              xtmi::ProgressIndicator fileState) {
    inner_.get().upgrade.report(state);
    tellSwdlState(file, fileState);
}

void Service::tellSwdlState(const std::optional<std::string>& file, xtmi::ProgressIndicator fileState) {
    xtmi::SwdlProgress progress;
    if (file) {
        progress.setFileInfo(makeFileInfo(platform::lastComponent(*file), fileState));
    }
    tellSwdlClients(std::move(progress));
}

void Service::reportRawText(const std::string& text) {
    logUpgradeText(text);

    xtmi::SwdlProgress progress;
    progress.setFileInfo(makeFileInfo(rawTextMark + text, xtmi::ProgressIndicator::inProgress));
    tellSwdlClients(std::move(progress));
}

void Service::tellSwdlClients(xtmi::SwdlProgress progress) {
    const InnerData& data = inner_.get();
    progress.setBusy(data.upgrade.isBusy());
    progress.setBlocking(data.upgrade.isBusy());
    progress.setProgressPercentage(getUpgradeProgress());
    progress.setState(data.upgrade.state());
    tell(data.swdlClients, &xtmi::ISwdlClient::swdlProgressChanged, progress);
}

void Service::abandonUpgrade(xtmi::SwdlState state, const std::string& file) {
    inner_.get().upgrade.fail(state);
    tellSwdlState(file, xtmi::ProgressIndicator::failed);
    epc_halvo::IConnector::getConnector()->firmwareUpgradeControl().upgradeAbandoned();
}

void Service::setDownloadMode(DownloadMode mode) {
    inner_.get().upgrade.noteDownloadMode(mode);
    tellServiceClients(&xtmi::IServiceClient::downloadModeChanged, static_cast<std::int32_t>(mode));
}

std::int32_t Service::getUpgradeProgress() {
    const UpgradeData& upgrade = inner_.get().upgrade;
    if (upgrade.upgradeStartTime == 0 || upgrade.upgradeDuration <= 0) {
        return 0;
    }
    const std::uint64_t percentage =
        (getUptimeSeconds() - upgrade.upgradeStartTime) * 100 / upgrade.upgradeDuration;
    // Beyond the estimate it keeps moving, so that the upgrade is seen to be alive.
    return static_cast<std::int32_t>(percentage <= 100 ? percentage : 90 + percentage % 10);
}

std::uint64_t Service::getUptimeSeconds() {
    return platform::uptimeMilliseconds() / 1000;
}

void Service::logUpgradeText(const std::string& text) {
    createDir("C:/vek/repro/log/engine_reports");

    const std::tm now = platform::localTimeNow();
    std::ostringstream line;
    line.imbue(std::locale::classic());
    line << std::put_time(&now, "%a %b %e %H:%M:%S %Y") << ' ' << text << '\n';
    attempt([&] {
        using platform::File;
        File(platform::joinPath(swdlFolder, upgradeLogName), File::Mode::append).write(line.str());
    });

    copyFile(upgradeLogName, swdlFolder, upgradeLogCopyFolder);
}

}  // namespace vek::dvcprx::xtms_halvo
