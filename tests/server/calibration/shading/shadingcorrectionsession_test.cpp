#include <future>
#include <thread>

#include "simulator/calibration.h"
#include "tests/server/calibration/calibrationtest.h"
#include "vek/xtmi/shadingcorrection.h"

namespace vek::test {
namespace {

using Values = std::vector<std::int32_t>;

constexpr const char* sendFailed =
    "Failed to send calibration data, and no other way of informing the client";

struct Client : xtmi::IShadingCorrectionSessionClient, Calls {
    void shadingCorrectionNotification0() override { add("chart"); }
    void shadingCorrectionNotification1() override { add("corrected"); }
    void shadingCorrectionNotification2() override { add("2"); }
    void shadingCorrectionNotification3() override { add("not corrected"); }
};

class ShadingSession : public CalibrationTest {
protected:
    void setChannels(std::size_t patches = 19) {
        for (std::int32_t channel = 0; channel < 4; ++channel) {
            session->setShadingCorrectionData(channel, Values(patches, channel + 1));
        }
    }

    /// Each message as its fields in hexadecimal, the values cut to their first four bytes and their size.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> lines;
        for (const auto& message : engine().accessor().takeMessages()) {
            const auto& values = message.fields.at(2);
            lines.push_back(simulator::toHex(message.fields.at(0)) + ", " +
                            simulator::toHex(message.fields.at(1)) + ", " +
                            simulator::toHex(values).substr(0, 11) + " of " + std::to_string(values.size()));
        }
        return lines;
    }

    const std::shared_ptr<Client> client = std::make_shared<Client>();
    std::shared_ptr<xtmi::IShadingCorrectionSession> session =
        control->createShadingCorrectionSession(client);
};

TEST_F(ShadingSession, SendsTheFourChannelsBigEndianThenClosesStoresAndFinishes) {
    session->startProcedure();
    session->proceedProcedure();
    setChannels();
    Values yellow(19, 0xFFFF);
    yellow[0] = 0x1234;
    yellow[1] = 0x7F0102;
    session->setShadingCorrectionData(2, yellow);
    session->resetSession();
    responder().forgetReceived();
    session->storeAndFinish();

    EXPECT_THAT(takeMessages(),
                ElementsAre("01 00, 01 00, 00 01 00 01 of 38", "03 00, 02 00, 00 02 00 02 of 38",
                            "03 00, 03 00, 12 34 01 02 of 38", "04 00, 04 00, 00 04 00 04 of 38"));
    EXPECT_THAT(client->take(), ElementsAre("chart", "chart", "corrected"));
    const std::string send = "accessor send shading channel";
    EXPECT_THAT(responder().received(),
                ElementsAre(send, send, send, send, "accessor close XTMS ShadingCorrectionSession",
                            "shading store", "shading finish"));
    EXPECT_THAT(engine().calibration().storedCorrection(3), testing::EndsWith(" 65535 65535"));
    EXPECT_NE(control->getEngineCalibrationDateTime(), xtmi::DateTime());
    EXPECT_THAT(takeFatals(), ElementsAre("Channel 2 already set."));
}

TEST_F(ShadingSession, StopsAtTheFirstChannelThatIsNotAccepted) {
    setChannels(22);
    for (const auto treatment : {Treatment::garble, Treatment::fail}) {
        session->resetSession();
        responder().treatNext("accessor send", treatment, 1);
        session->storeAndFinish();

        EXPECT_THAT(takeMessages(), ElementsAre(HasSubstr("of 44"), HasSubstr("of 44")));
        EXPECT_THAT(client->take(), ElementsAre("not corrected"));
        EXPECT_THAT(takeFatals(), ElementsAre(sendFailed));
    }
    EXPECT_THAT(takeTraces("Unexpected"), ElementsAre("Unexpected result: 0xbad"));
}

TEST_F(ShadingSession, SendsNothingWhileAChannelIsMissing) {
    session->setShadingCorrectionData(1, Values(19));
    session->setShadingCorrectionData(4, Values(19));
    session->storeAndFinish();

    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_THAT(client->take(), ElementsAre("not corrected"));
    EXPECT_THAT(takeFatals(),
                ElementsAre("Setting all channels at once is not supported.", "Cyan channel not set.",
                            "Yellow channel not set.", "Black channel not set.", sendFailed));
}

TEST_F(ShadingSession, SendsNothingUnlessEveryChannelHasTheLatestLength) {
    setChannels(22);
    session->setShadingCorrectionData(3, Values(19));
    session->storeAndFinish();
    EXPECT_THAT(takeFatals(), ElementsAre("Channel 3 already set.", sendFailed));

    control->releaseShadingCorrectionSession();
    session = control->createShadingCorrectionSession(client);
    setChannels();
    session->setShadingCorrectionData(7, {});
    session->storeAndFinish();
    EXPECT_THAT(takeFatals(),
                ElementsAre("Wrong number of patches in channel 7 (got 0, expected 19 or 22).", sendFailed));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(ShadingSession, CancellingLeavesItAbleToSendOnce) {
    setChannels();
    session->cancelProcedure();
    session->storeAndFinish();
    session->storeAndFinish();

    EXPECT_THAT(takeMessages(), testing::SizeIs(4));
    EXPECT_THAT(client->take(), ElementsAre("not corrected", "corrected", "not corrected"));
    EXPECT_THAT(takeFatals(), ElementsAre(sendFailed));
}

TEST_F(ShadingSession, ValuesSetDuringASendDoNotChangeIt) {
    setChannels();
    std::promise<void> sending;
    responder().setPolicy([&, first = true](const std::string&) mutable {
        if (!std::exchange(first, false)) {
            return Treatment::normal;
        }
        sending.set_value();
        return Treatment::hold;
    });
    {
        const std::jthread sender([&] { session->storeAndFinish(); });
        sending.get_future().wait();
        session->setShadingCorrectionData(3, Values(22, 9));
        responder().releaseHeld();
    }

    EXPECT_THAT(takeMessages(), Contains("04 00, 04 00, 00 04 00 04 of 38"));
    EXPECT_THAT(takeFatals(), ElementsAre("Session is already closed.", "Channel 3 already set."));
}

TEST_F(ShadingSession, ASecondOneTakesOverTheNotifications) {
    const auto second = std::make_shared<Client>();
    control->createShadingCorrectionSession(second);
    session->startProcedure();

    EXPECT_THAT(second->take(), ElementsAre("chart"));
    EXPECT_THAT(client->take(), IsEmpty());
    EXPECT_THAT(takeFatals(), ElementsAre("Only one shading correction session allowed."));
}

TEST_F(ShadingSession, WhatTheClientThrowsDoesNotComeOutOnTheConnectorsThread) {
    client->duringNext([] { throw std::runtime_error("a client's bug"); });

    EXPECT_NO_THROW(control->relayShadingCorrectionNotification0());
    EXPECT_THAT(client->take(), ElementsAre("chart"));
    EXPECT_THAT(takeFatals(),
                ElementsAre("Exception in active object \"XTMS CalibrationControl\": a client's bug"));
}

TEST_F(ShadingSession, AClientThatReleasesItFromANotificationOutlivesThatCall) {
    struct Leaver final : Client {
        Leaver(xtmi::IColorCalibration& from, Calls& story) : calibration(from), log(story) {}
        ~Leaver() override { log.add("destroyed"); }
        void shadingCorrectionNotification0() override {
            calibration.releaseShadingCorrectionSession();
            log.add("released");
        }
        xtmi::IColorCalibration& calibration;
        Calls& log;
    };
    Calls story;
    control->releaseShadingCorrectionSession();
    session = control->createShadingCorrectionSession(std::make_shared<Leaver>(*control, story));
    session->startProcedure();
    session->proceedProcedure();

    EXPECT_THAT(story.take(), ElementsAre("released", "destroyed"));
}

}  // namespace
}  // namespace vek::test
