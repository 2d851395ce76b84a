#include <latch>
#include <thread>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include "simulator/status.h"
#include "tests/server/core/moduletest.h"
#include "tests/server/core/statusclients.h"
#include "vek/platform/paths.h"
#include "vek/plon.h"
#include "vek/xtmi/settings.h"

namespace vek::test {
namespace {

using xtmi::SettingItem;

constexpr const char* highVolumeKey = "ATTR_HIGH_VOLUME_MODE_ENABLED";
constexpr const char* heightKey = "ATTR_MAX_FILL_HEIGHT_VALUE";
constexpr const char* levelKey = "ATTR_MIN_FILL_LEVEL_PERCENTAGE";

class Settings : public ModuleTest {
protected:
    std::string valueOf(const std::string& key) { return settings->getSetting({key}).at(0).getValue(); }

    /// Marks the store's file as one of a later format, which may be read but not written.
    static void refuseWrites() {
        constexpr std::size_t writeVersionOffset = 18;
        plon::disconnect();
        const auto file = R"(C:\vek\repro\data\settings.db)";
        std::string contents = readFile(file);
        contents.at(writeVersionOffset) = 3;
        writeFile(file, contents);
    }

    /// Starts all at the same moment, each on a thread of its own, and waits for them.
    static void race(const std::vector<std::function<void()>>& runners) {
        std::latch start(std::ssize(runners));
        std::vector<std::jthread> threads;
        threads.reserve(runners.size());
        for (const auto& runner : runners) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                runner();
            });
        }
    }

    Follower client{*server};
    const std::shared_ptr<xtmi::ISettings> settings = server->createSettings(0);
};

TEST_F(Settings, AFillLimitIsStoredAsTextAndReachesTheSessionsAsANumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"120", "120"},
        {" -7mm", "-7"},
        {"abc", "0"},
        {"0x10", "0"},
        {"2147483648", "2147483647"},
        {"-99999999999999999999999", "-2147483648"},
    };
    for (const auto& [text, number] : cases) {
        settings->setSetting({{heightKey, text}, {"x.ATTR_MIN_FILL_LEVEL_PERCENTAGE.y", text}});

        EXPECT_EQ(valueOf(heightKey), text);
        EXPECT_EQ(std::to_string(engine().status().readMaxFillHeight()), number);
        EXPECT_THAT(client.finishing->take(),
                    ElementsAre(std::string("height ") + number, std::string("level ") + number));
    }
}

TEST_F(Settings, AFillLimitHasOneValueWhicheverWayItIsWrittenOrRead) {
    const auto expectEverywhere = [this](std::int32_t height, std::int32_t level) {
        const Follower later(*server);
        EXPECT_EQ(later.finishingServer->getMaxFillHeight(), height);
        EXPECT_EQ(later.finishingServer->getMinFillLevel(), level);
        EXPECT_EQ(valueOf(heightKey), std::to_string(height));
        EXPECT_EQ(valueOf(levelKey), std::to_string(level));
        EXPECT_EQ(valueOf(std::string("x.") + levelKey + ".y"), std::to_string(level));
        EXPECT_EQ(engine().status().readMaxFillHeight(), height);
        EXPECT_EQ(engine().status().readMinFillLevelPercentage(), level);
    };
    expectEverywhere(355, 20);

    settings->setSetting({{heightKey, "300"}, {levelKey, "30"}});
    expectEverywhere(300, 30);

    settings->setSetting(
        {{std::string("my ") + heightKey, "310"}, {std::string("x.") + levelKey + ".y", "31"}});
    expectEverywhere(310, 31);

    client.finishingServer->setMaxFillHeight(120);
    client.finishingServer->setMinFillLevel(12);
    expectEverywhere(120, 12);
}

TEST_F(Settings, AFillLimitThatTheStoreRefusesChangesNothing) {
    settings->setSetting({{heightKey, "300"}, {levelKey, "30"}});
    EXPECT_THAT(client.finishing->take(), testing::SizeIs(2));
    refuseWrites();

    settings->setSetting({{heightKey, "400"}, {levelKey, "40"}});
    client.finishingServer->setMaxFillHeight(410);
    client.finishingServer->setMinFillLevel(41);

    EXPECT_THAT(client.finishing->take(), IsEmpty());
    const Follower later(*server);
    for (const Follower* follower : {&std::as_const(client), &later}) {
        EXPECT_EQ(follower->finishingServer->getMaxFillHeight(), 300);
        EXPECT_EQ(follower->finishingServer->getMinFillLevel(), 30);
    }
    EXPECT_EQ(valueOf(heightKey), "300");
    EXPECT_EQ(engine().status().readMaxFillHeight(), 300);
    EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("cannot write 'ATTR_MAX_FILL_HEIGHT_VALUE'"),
                                          HasSubstr("cannot write 'ATTR_MIN_FILL_LEVEL_PERCENTAGE'"),
                                          HasSubstr("cannot write 'ATTR_MAX_FILL_HEIGHT_VALUE'"),
                                          HasSubstr("cannot write 'ATTR_MIN_FILL_LEVEL_PERCENTAGE'")));
}

TEST_F(Settings, HighVolumeStackingLivesInTheEngineAndOnlyChangesAreBroadcast) {
    registerAndConnect();
    settings->setSetting({{highVolumeKey, "REM_TRUE"}, {highVolumeKey, "REM_TRUE"}});
    EXPECT_EQ(valueOf(highVolumeKey), "REM_TRUE");
    settings->setSetting({{highVolumeKey, "REM_TRUE "}});
    EXPECT_EQ(valueOf(highVolumeKey), "REM_FALSE");

    EXPECT_THAT(client.finishing->take(), ElementsAre("high volume true", "high volume false"));
    EXPECT_THAT(responder().received("status high volume"), testing::SizeIs(3));
    EXPECT_EQ(plon::read(highVolumeKey), "");
}

TEST_F(Settings, AfterWritesAtTheSameTimeTheClientsAndTheEngineAgree) {
    registerAndConnect();
    trace::setLevel(0);
    auto& status = engine().status();
    std::string highVolume = "high volume false";
    for (int round = 0; round < 100; ++round) {
        race({[&] {
                  settings->setSetting({{highVolumeKey, "REM_TRUE"}});
              },
              [&] {
                  settings->setSetting({{highVolumeKey, "REM_FALSE"}});
              }});
        for (const auto& change : client.finishing->take()) {
            highVolume = change;
        }
        ASSERT_EQ(highVolume == "high volume true", status.getEngineHighVolumeStackingMode()) << round;

        std::optional<Follower> newcomer;
        race({[&] {
                  settings->setSetting({{heightKey, std::to_string(round)}});
              },
              [&] { client.finishingServer->setMaxFillHeight(round + 100); },
              [&] { newcomer.emplace(*server); }});
        ASSERT_EQ(client.finishing->take().back(), "height " + std::to_string(status.readMaxFillHeight()));
        ASSERT_EQ(newcomer->finishingServer->getMaxFillHeight(), status.readMaxFillHeight());
    }
}

TEST_F(Settings, HighVolumeStackingIsIgnoredOnADeviceWithoutIt) {
    platform::install<systemconfig::ISystemConfig>(systemconfig::makeSystemConfig({}));
    registerAndConnect();
    settings->setSetting({{highVolumeKey, "REM_TRUE"}});

    EXPECT_EQ(valueOf(highVolumeKey), "REM_FALSE");
    EXPECT_THAT(client.finishing->take(), IsEmpty());
}

TEST_F(Settings, AKeyThatIsNotSupportedDoesNotStopTheOthers) {
    settings->setSetting({{"colour", "1"}, {"zitra#Other", "2"}, {"setShiftingOffset", "12"}});

    EXPECT_THAT(
        settings->getSetting({"colour", "zitra#Other", "setShiftingOffset"}),
        ElementsAre(SettingItem(), SettingItem("zitra#Other", "12"), SettingItem("setShiftingOffset", "12")));
    EXPECT_THAT(takeFatals(),
                ElementsAre("Key of type 'unknown' not supported", "Key 'zitra#Other' not supported",
                            "Key of type 'unknown' not supported"));
}

TEST_F(Settings, ThePasswordReachesTheEngineAndNoFile) {
    const std::string password = "1987654321";
    settings->setSetting({{"zitra#Password", password},
                          {"ATTR_zitra#Password", password},
                          {"setShiftingOffset zitra#Password", password},
                          {"ATTR_PLAIN", "shown"}});

    EXPECT_TRUE(engine().status().hasZitraPassword(1987654321));
    EXPECT_EQ(valueOf("zitra#Password"), "0");
    EXPECT_THAT(readFile(platform::traceLogFile), HasSubstr("ATTR_PLAIN=shown"));
    for (const auto& entry : boost::filesystem::recursive_directory_iterator(platform::root())) {
        if (is_regular_file(entry)) {
            EXPECT_THAT(readFile(entry.path().string()), Not(HasSubstr(password))) << entry;
        }
    }
}

}  // namespace
}  // namespace vek::test
