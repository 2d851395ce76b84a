#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulator/equipment.h"
#include "simulator/media.h"
#include "simulator/vorn.h"
#include "tests/server/calibration/calibrationtest.h"

namespace vek::test {

/// For the chains that lead from a client through a front server and an engine-side server to the engine.
class ChainTest : public CalibrationTest {
protected:
    /// A request, how it must reach the engine, and the two ways it can end.
    struct Exchange {
        std::function<void()> request;
        /// How the message, or else the connector's line, begins.
        std::string sent;
        std::string result;
        std::string failure;
    };

    // A sheet whose four numbers all leave a different trace in a job block: from the engine's tray 3, of a
    // custom size, rotated.
    static constexpr std::int32_t tray = 11;
    static constexpr std::int32_t width = 2000;
    static constexpr std::int32_t height = 1400;
    static constexpr std::int32_t orientation = 0;

    /// How a job on that sheet begins. The last three arguments are a byte each.
    static std::string job(const std::string& command, const std::string& count, const std::string& speed,
                           const std::string& kind) {
        return "1B0 " + command + ": 01 00 " + count + " 00 03 00 13 00 01 00 00 00 01 00 00 00 " + speed +
               " 00 02 00 78 05 D0 07 00 00 " + kind + " 00";
    }

    static xtmi::MediaInfo silk() {
        xtmi::MediaInfo medium;
        medium.setName("Silk");
        medium.setWeight(120);
        return medium;
    }

    /// The messages since the last call, then the connector's lines.
    std::vector<std::string> takeSent() {
        settle();
        std::vector<std::string> sent;
        for (const auto& message : engine().vorn().takeMessages()) {
            sent.push_back(toHex(message));
        }
        for (const auto& line : responder().received("media")) {
            sent.push_back(line);
        }
        responder().forgetReceived();
        return sent;
    }

    /// The fatal entries since the last call, each after the operation of the engine-side `server` in whose
    /// posted work it was written, between that work's "Processing" and "Processed" traces: for example
    /// "printKselRegistrationChart: Invalid slot index 4.". One written elsewhere has nothing before the
    /// colon.
    std::vector<std::string> fatalsByOperationOf(const std::string& server) {
        const std::string event = " event \"vek::dvcprx::xtms_halvo::" + server + "::";
        const std::string processing = "Processing" + event;
        const std::string processed = "Processed" + event;
        std::string operation;
        std::vector<std::string> fatals;
        for (const auto& entry : takeEntries()) {
            if (entry.kind == trace::Entry::Kind::fatal) {
                fatals.push_back(operation + ": " + entry.text);
            } else if (entry.text.starts_with(processing)) {
                // What follows the prefix is the operation's name, then `".`.
                operation = entry.text.substr(processing.size(), entry.text.size() - processing.size() - 2);
            } else if (entry.text.starts_with(processed)) {
                operation.clear();
            }
        }
        return fatals;
    }

    /// Has each request, in turn, refused, garbled and carried out.
    void expectExchanges(Calls& calls, const std::vector<Exchange>& exchanges) {
        takeSent();
        for (const auto& exchange : exchanges) {
            SCOPED_TRACE(exchange.result);
            for (const Treatment treatment : {Treatment::fail, Treatment::garble, Treatment::normal}) {
                responder().treatNext("", treatment);
                exchange.request();
                EXPECT_THAT(calls.take(),
                            ElementsAre(treatment == Treatment::normal ? exchange.result : exchange.failure));
                EXPECT_THAT(takeSent(), ElementsAre(testing::StartsWith(exchange.sent)));
            }
        }
    }
};

/// "2 unused" or "2 Silk 120 2019-04-30 09:15". Fails the test for a slot that is neither wholly empty nor
/// wholly filled with a plain white sheet.
template <class Media>
std::string summaryOf(const xtmi::CalibrationSlot<Media>& slot) {
    EXPECT_EQ(slot.hasMedia(), slot.getInUse());
    EXPECT_EQ(slot.hasRegistrationDateTime(), slot.getInUse());
    const std::string index = std::to_string(slot.getSlotIndex());
    if (!slot.getInUse()) {
        return index + " unused";
    }
    const Media media = slot.getMedia();
    EXPECT_EQ(media.getColorName(), "White");
    EXPECT_FALSE(media.getIsTab() || media.getIsInsert());
    EXPECT_EQ(media.getPunchCount(), 0);
    EXPECT_EQ(media.getCycleLength(), 1);
    return index + ' ' + media.getName() + ' ' + std::to_string(media.getWeight()) + ' ' +
           ToString(slot.getRegistrationDateTime());
}

}  // namespace vek::test
