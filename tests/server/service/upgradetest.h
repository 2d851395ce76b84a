#pragma once

#include <atomic>

#include "host/samplefirmware.h"
#include "simulator/firmware.h"
#include "simulator/powerconnector.h"
#include "simulator/status.h"
#include "simulator/zarp.h"
#include "tests/server/service/servicetest.h"
#include "vek/platform/clock.h"

namespace vek::test {

/// A report is the line "busy STATE [FILE FILE-STATE]" or "idle ...", the enumerations being given as
/// numbers. A raw line is "| TEXT".
class SwdlClient : public xtmi::ISwdlClient {
public:
    void swdlProgressChanged(const xtmi::SwdlProgress& progress) override {
        EXPECT_EQ(progress.getBlocking(), progress.getBusy());
        percentage = progress.getProgressPercentage();
        busy = progress.getBusy();

        const char* activity = busy ? "busy" : "idle";
        if (const auto& file = progress.getFileInfo(); !file) {
            calls.add(activity, progress.getState());
        } else if (file->getFile().starts_with("_RAW_:")) {
            calls.add("|", file->getFile().substr(6));
        } else {
            calls.add(activity, progress.getState(), file->getFile(), file->getState());
        }
    }

    Calls calls;
    // Of the last report.
    std::atomic<std::int32_t> percentage{0};
    std::atomic<bool> busy{false};
};

struct StoppedClock : platform::IUptimeClock {
    std::uint64_t milliseconds() override { return seconds * 1000; }
    std::atomic<std::uint64_t> seconds{5000};
};

/// Gives a test the connected module with the sample bundle, a software-download client, and the clock.
class UpgradeTest : public ServiceTest {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        platform::install<platform::IUptimeClock>(clock);
        host::layFirmwareBundle();
        ServiceTest::SetUp();
        swdl = session->getSwdlServer(swdlClient);
        settle();
    }

    simulator::PowerConnector& power() { return engine().powerConnector(); }

    /// The reports since the last call that begin with `prefix`.
    Lines reports(std::string_view prefix = {}) {
        Lines lines = swdlClient->calls.take();
        std::erase_if(lines, [prefix](const std::string& line) { return !line.starts_with(prefix); });
        return lines;
    }

    /// What follows `prefix` in the requests and notices that the engine has had.
    Lines received(const std::string& prefix) {
        settle();
        Lines lines = responder().received(prefix);
        for (auto& line : lines) {
            line.erase(0, prefix.size());
        }
        return lines;
    }

    Lines sentFiles() { return received(R"(zarp firmware D:\vek\repro\swdl\temp\)"); }
    Lines notices() { return received("upgrade "); }

    const std::shared_ptr<StoppedClock> clock = std::make_shared<StoppedClock>();
    const std::shared_ptr<SwdlClient> swdlClient = std::make_shared<SwdlClient>();
    std::shared_ptr<xtmi::ISwdlServer> swdl;
};

}  // namespace vek::test
