#include "engine/vorn.h"
#include "engine/vorn_r617.h"
#include "simulator/vorn.h"
#include "tests/support/controllertest.h"

namespace vek::test {
namespace {

using simulator::Bytes;
using simulator::fromHex;
using simulator::VornAnswer;

class Adapters : public ControllerTest {
protected:
    VornCallback note(const std::string& name) {
        return [this, name](const auto& message) { calls.add(name, message ? "message" : "nothing"); };
    }

    Calls calls;
};

TEST_F(Adapters, AUserMessageSucceedsOnlyOnAGoodStatusReply) {
    const struct {
        VornAnswer reply;
        const char* trace;
    } rejected[] = {
        {VornAnswer(Bytes(11)), "Bad response size from VORN"},
        {VornAnswer(Bytes(13)), "Bad response size from VORN"},
        {VornAnswer({0, 0}, 12), "Bad response size from VORN"},
        {VornAnswer({0, 0, 0}, -12), "Bad response size from VORN"},
        {VornAnswer(fromHex("00 00 00 00 00 00 00 00 00 00 01 00")), "Got not-OK response from VORN"},
        {VornAnswer(fromHex("00 00 00 00 00 00 00 00 00 00 00 01")), "Got not-OK response from VORN"},
    };
    VornUserMessageResult result(note("reply"), note("failure"));
    for (const auto& test : rejected) {
        result.replyReceived(std::make_shared<VornAnswer>(test.reply));
        EXPECT_THAT(calls.take(), ElementsAre("failure message"));
        EXPECT_THAT(takeTraces(), ElementsAre(test.trace));
    }

    result.replyReceived(std::make_shared<VornAnswer>(fromHex("FF FF FF FF FF FF FF FF FF FF 00 00")));
    EXPECT_THAT(calls.take(), ElementsAre("reply message"));
}

TEST_F(Adapters, AFailedMessageIsTracedAndAnEmptyCallbackIsSkipped) {
    VornCoreMessageResult(note("reply"), note("failure")).messageFailed();
    VornUserMessageResult(note("reply"), note("failure")).messageFailed();
    VornCoreMessageResult(note("reply"), {}).messageFailed();
    VornCoreMessageResult({}, note("failure")).replyReceived(std::make_shared<VornAnswer>(Bytes()));

    EXPECT_THAT(calls.take(), ElementsAre("failure nothing", "failure nothing"));
    EXPECT_EQ(takeTraces(), std::vector<std::string>(3, "Communication with VORN failed"));
}

using Codecs = ControllerTest;
using FlagDecoder = bool (*)(std::int32_t, const PayloadWords&, bool&);

TEST_F(Codecs, AFlagIsReadFromItsPlaceInAPayloadOfExactlyTheRightSize) {
    constexpr std::uint32_t x = 0xFFFFFFFF;  // What must not matter.
    const struct {
        FlagDecoder decode;
        PayloadWords words;
        bool flag;
    } cases[] = {
        {decodeScannerInfoEvent, {0}, false},
        {decodeScannerInfoEvent, {0x00010000}, true},
        {decodeScannerInfoInquiry, {x, x, 0}, false},
        {decodeScannerInfoInquiry, {0, 0, 1}, true},
        {decodeSensorInfoEvent, {x, x, x, x, 0x7FFFFFFF, x, x}, false},
        {decodeSensorInfoEvent, {0, 0, 0, 0, 0x80000000, 0, 0}, true},
        {decodeSensorInfoInquiry, {x, x, x, x, x, x, 0x7FFFFFFF, x, x}, false},
        {decodeSensorInfoInquiry, {0, 0, 0, 0, 0, 0, 0x80000000, 0, 0}, true},
        {decodeSensorOperationalEvent, {0x0100}, false},
        {decodeSensorOperationalEvent, {0xFFFF0000}, true},
        {decodeSensorOperationalInquiry, {0, 0, 1}, false},
        {decodeSensorOperationalInquiry, {x, x, 0xFFFF0000}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.words));
        const auto size = static_cast<std::int32_t>(4 * test.words.size());
        PayloadWords longer = test.words;
        longer.push_back(0);
        const PayloadWords shorter(test.words.begin(), test.words.end() - 1);

        bool flag = !test.flag;
        EXPECT_FALSE(test.decode(size - 1, test.words, flag));
        EXPECT_FALSE(test.decode(size + 1, longer, flag));
        EXPECT_FALSE(test.decode(size, shorter, flag));
        EXPECT_FALSE(test.decode(-size, test.words, flag));
        EXPECT_NE(flag, test.flag) << "A rejection leaves the output alone";

        EXPECT_TRUE(test.decode(size, test.words, flag));
        EXPECT_EQ(flag, test.flag);
    }
}

TEST_F(Codecs, TheScannerAndSensorDecodersTraceWhatTheyFind) {
    bool present = false;
    decodeScannerInfoInquiry(12, {0, 0, 0xFFFF0000}, present);
    decodeScannerInfoInquiry(0, {}, present);
    decodeScannerInfoEvent(0, {}, present);
    decodeSensorInfoEvent(28, PayloadWords(7), present);
    decodeSensorInfoEvent(0, {}, present);
    decodeSensorInfoInquiry(36, PayloadWords(9), present);
    decodeSensorInfoInquiry(0, {}, present);

    EXPECT_THAT(
        takeTraces(),
        ElementsAre("decodeScannerPresent x = 0 y = 65535", "DecodeScannerInfo, present = TRUE",
                    "DecodeScannerInfo returning false", "decodeSensorInfoEvent, present = FALSE",
                    "decodeSensorInfoEvent returning false", "decodeSensorInfoInquiry, present = FALSE",
                    "decodeSensorInfoInquiry returning false"));
}

TEST_F(Codecs, AShadingReplyIsTakenOrRejectedAsAWhole) {
    // Out of range wherever the decoder must not look.
    PayloadWords reply(93, 1000);
    const auto put = [&](int record, int field, std::int32_t value) {
        reply[3 + 6 * record + field] = static_cast<std::uint32_t>(value);
    };
    for (int record = 1; record <= 13; ++record) {
        put(record, 0, 127);
        put(record, 1, -127);
        put(record, 2, record);
        put(record, 3, -record);
    }

    xtmi::ManualShadingCorrectionTable table;
    EXPECT_FALSE(decodeManualShadingCorrectionValues(371, reply, table));
    EXPECT_FALSE(decodeManualShadingCorrectionValues(372, {reply.begin(), reply.end() - 1}, table));
    for (const std::int32_t beyond : {128, -128}) {
        put(13, 3, beyond);
        EXPECT_FALSE(decodeManualShadingCorrectionValues(372, reply, table));
    }
    put(13, 3, -13);
    reply.push_back(0);
    EXPECT_FALSE(decodeManualShadingCorrectionValues(373, reply, table));
    EXPECT_EQ(table, xtmi::ManualShadingCorrectionTable());

    ASSERT_TRUE(decodeManualShadingCorrectionValues(372, reply, table));
    EXPECT_EQ(table.getY(), std::vector(13, 127));
    EXPECT_EQ(table.getM(), std::vector(13, -127));
    EXPECT_THAT(table.getC(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(table.getK(), ElementsAre(-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13));
}

}  // namespace
}  // namespace vek::test
