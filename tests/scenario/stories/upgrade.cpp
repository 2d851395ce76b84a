#include <gmock/gmock.h>

#include "simulator/firmware.h"
#include "simulator/memory.h"
#include "simulator/powerconnector.h"
#include "simulator/zarp.h"
#include "tests/scenario/story.h"
#include "tests/support/files.h"
#include "vek/xtmi/service.h"

namespace vek::test {
namespace {

using simulator::PowerConnector;
using xtmi::SwdlState;

/// The engine must run the versions in which the sample bundle is newer, from files that arrived whole.
void expectUpToDate(simulator::Engine& engine) {
    const std::string versions = engine.memory().text("firmware versions").value_or("");
    for (const char* version :
         {"SYSTEM XXxx V102", "LANGUAGE USen V102", "PRINTCTL XXxx V211", "STK-APP XXxx V401"}) {
        EXPECT_THAT(versions, testing::HasSubstr(version));
    }

    Tree bundle = readTree(R"(D:\vek\repro\swdl\fw\R617_sample\R617)");
    const Tree received = readTree(simulator::Zarp::firmwareFolder().string());
    EXPECT_TRUE(received.contains("COMMON-XXxxV102-SYSLIB.bin")) << "It has no version to show for it";
    for (const auto& [name, contents] : received) {
        EXPECT_TRUE(contents == bundle[name]) << "Not the bundle's file: " << name;
    }
}

/// A cycle's outcome is the report that it is no longer busy, which does not say how it went.
class SwdlClient final : public Client, public xtmi::ISwdlClient {
public:
    explicit SwdlClient(World& world) : Client(world, Served::untilStop) {}

    void swdlProgressChanged(const xtmi::SwdlProgress& progress) override {
        const std::string file = progress.getFileInfo() ? progress.getFileInfo()->getFile() : "";
        if (file.starts_with("_RAW_:")) {
            hear(file);
            // The cycle that ends before the transfer has this line too, but in another state.
            if (file.ends_with("Upgrade cycle finished") && progress.getState() != SwdlState::preparing) {
                expectUpToDate(world().engine);
            }
        } else if (!progress.getBusy()) {
            succeed("cycle");
        } else if (progress.getState() == SwdlState::awaitingResetKey) {
            world().engine.firmware().pressResetKey();
        }
    }
};

/// Upgrades the engine several times over, whatever came of the last try, and then checks its versions.
class UpgradeStory final : public Story {
public:
    explicit UpgradeStory(World& sharedWorld) : Story(sharedWorld, "upgrade") {
        if (dice.oneIn(4)) {
            engine.zarp().setDownloadMode(simulator::Zarp::DownloadMode::safe);
        }
    }

    void play() override {
        for (int round = 0; round < 3 && !world.stopping; ++round) {
            client_->ask("cycle", [this] { start(); });
        }
        engine.powerConnector().checkUpgradeRequired();
    }

    void review() override {
        const auto required = engine.responder().received(PowerConnector::required);
        const auto notRequired = engine.responder().received(PowerConnector::notRequired);
        EXPECT_EQ(required.size() + notRequired.size(), 1U) << "The outcomes of the version check";
        if (!notRequired.empty()) {
            expectUpToDate(engine);
        }
    }

private:
    /// As the engine's power control does it, or as a service technician does.
    void start() {
        using Type = xtmi::SwdlUpgradeType;
        if (dice.oneIn(2)) {
            engine.powerConnector().startUpgrade();
        } else {
            session->getServiceServer(nullptr)->prepareFirmware(
                {}, dice.pick(std::array{Type::unconditional, Type::differentFiles, Type::allFiles}));
            swdl_->forceSwdlUnconditional();
        }
    }

    const std::shared_ptr<SwdlClient> client_ = std::make_shared<SwdlClient>(world);
    const std::shared_ptr<xtmi::ISwdlServer> swdl_ = session->getSwdlServer(client_);
};

}  // namespace

std::unique_ptr<Story> makeUpgradeStory(World& world) {
    return std::make_unique<UpgradeStory>(world);
}

}  // namespace vek::test
