/*
 * Feeds one payload to the decoders of engine messages and checks that each takes it whole or
 * leaves its output as it was. The bytes are packed into words and checked under their true size;
 * then the last word is cut off and serves as the claimed size of the rest. For each pair of words
 * and size, check builds one message, collects the verdicts of the helpers, and demands that none
 * is favourable when the size exceeds what the words hold. The helpers make their own requirements
 * besides, so they must run even where the verdict is already plain.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/adjustevent.h"
#include "engine/gradationmessages.h"
#include "engine/slotreply.h"
#include "engine/vorn.h"
#include "engine/vorn_r617.h"
#include "simulator/vorn.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/kinds.h"

namespace vek::test::fuzz {
namespace {

using Message = std::shared_ptr<vorni::IMessage>;

/// Takes the calls that tell a procedure's progress, and no others.
class ProgressClient final : public mfpi::IEngineClient {
public:
    bool wasCalled() const { return called_; }

private:
    // The exchange runs only if the call is valid, and it leaves called_ set. A second call
    // therefore finds true and ends the process, as an invalid one does at once.
    void take(bool isValid) {
        require(isValid && !std::exchange(called_, true), "an adjust event makes at most one, valid call");
    }

    void procedureBusy() override { take(true); }
    void procedureCompleted() override { take(true); }
    void procedureFailed() override { take(true); }
    void procedureSuspended(std::int32_t reason) override { take(reason == 0 || reason == 1); }
    void awaitingChartScan(std::int32_t chart) override { take(chart >= 1 && chart <= 4); }
    void awaitingChartPrint(std::int32_t chart) override { take(chart >= 2 && chart <= 4); }

    // From here on come calls that an adjust event has no business to make, so the first of them
    // ends the process.
    void engineClientRegistered() override { take(false); }
    void engineClientUnregistered() override { take(false); }
    void connectedToAccessor() override { take(false); }
    void disconnectedFromAccessor() override { take(false); }
    void connectedToVorn() override { take(false); }
    void disconnectedFromVorn() override { take(false); }
    void scannerInfo(bool) override { take(false); }
    void sensorInfo(bool) override { take(false); }
    void sensorOperational(bool) override { take(false); }
    void scannerInfoInquired(bool) override { take(false); }
    void failedToInquireScannerInfo() override { take(false); }
    void sensorInfoInquired(bool) override { take(false); }
    void failedToInquireSensorInfo() override { take(false); }
    void sensorOperationalInquired(bool) override { take(false); }
    void failedToInquireSensorOperational() override { take(false); }
    void abortingProcedure() override { take(false); }
    void failedToAbortProcedure() override { take(false); }

    bool called_ = false;
};

// Each of these tells whether the message was taken for good.

bool acceptedAsFlag(const VornPayload& payload) {
    bool acceptedByAny = false;
    for (const auto decode :
         {decodeScannerInfoEvent, decodeScannerInfoInquiry, decodeSensorInfoEvent, decodeSensorInfoInquiry,
          decodeSensorOperationalEvent, decodeSensorOperationalInquiry}) {
        // Two flags with opposite starting values show whether the decoder wrote. After a success
        // both must be equal; after a refusal they must still be false and true. With one flag
        // alone, a decoded false would look like an untouched false.
        bool wasFalse = false;
        bool wasTrue = true;
        const bool accepted = decode(payload.size, payload.words, wasFalse);
        decode(payload.size, payload.words, wasTrue);
        require(accepted ? wasFalse == wasTrue : !wasFalse && wasTrue,
                "a flag is set exactly if it is decoded");
        // The decoder has already run at this point, so an earlier success does not keep the later
        // ones from being tried.
        acceptedByAny = acceptedByAny || accepted;
    }
    return acceptedByAny;
}

bool acceptedAsShadingTable(const VornPayload& payload) {
    using Table = xtmi::ManualShadingCorrectionTable;
    Table table;
    const bool accepted = decodeManualShadingCorrectionValues(payload.size, payload.words, table);
    require(accepted ? hasEngineRowLength(table) : table == Table(), "a shading table is whole or untouched");
    for (const auto& row : {table.getC(), table.getM(), table.getY(), table.getK()}) {
        // Widened to 64 bits, so that std::abs has a result for the lowest 32-bit value too. The
        // loop also runs for a refused table, which then still holds its default rows.
        for (const std::int64_t value : row) {
            require(std::abs(value) <= Table::largestCorrection, "a shading correction is within its range");
        }
    }
    return accepted;
}

template <class SlotInfo>
bool acceptedAsSlot(const Message& message) {
    SlotInfo info;
    const bool accepted = extractSlotInfoFromVornMessage(*message, info);
    require(accepted || info == SlotInfo(), "a slot reply that is refused leaves the record alone");
    // This and the check of the time apply to a refused reply as well, since its record must equal
    // a new one.
    require(info.getMediumId() <= UINT16_MAX, "a medium's number has 16 bits");

    // The test is for two decimal digits, not for a real date: month 99 passes. The year is
    // divided by 100 to leave its leading part, so 2024 gives 20 and passes, while 12024 gives 120
    // and fails.
    const xtmi::DateTime time = info.getRegistrationDateTime();
    for (const std::int32_t twoDigits :
         {time.getYear() / 100, time.getMonth(), time.getDay(), time.getHours(), time.getMinutes()}) {
        require(twoDigits >= 0 && twoDigits <= 99, "a slot's time is made of decimal digits");
    }
    return accepted;
}

// The event has no result of its own to return; it counts as taken if it led to a call on the
// client.
bool acceptedAsAdjustEvent(const VornPayload& payload) {
    ProgressClient client;
    reportAdjustEvent(payload, client);
    return client.wasCalled();
}

template <class Adapter>
bool acceptedByAdapter(const Message& message) {
    int replies = 0;
    int failures = 0;
    // The first callback counts replies, the second failures. Both refer to locals that are read
    // as soon as replyReceived returns, so the outcome has to come during that call.
    Adapter([&](const Message&) { ++replies; }, [&](const Message&) { ++failures; }).replyReceived(message);
    require(replies + failures == 1, "a reply has one outcome");
    return replies == 1;
}

// The size is passed apart from the words because it may contradict them.
void check(const PayloadWords& words, std::int32_t size) {
    const Message message = std::make_shared<simulator::VornAnswer>(words, size);
    const VornPayload payload = payloadOf(*message);
    const bool verdicts[] = {
        acceptedAsFlag(payload),
        acceptedAsShadingTable(payload),
        acceptedAsSlot<mfpi::KselSlotInfo>(message),
        acceptedAsSlot<mfpi::AutoGradationAdjustmentSlotInfo>(message),
        acceptedAsAdjustEvent(payload),
        acceptedByAdapter<VornUserMessageResult>(message),
        gradation::decodeMethodEnabled(payload),
    };
    // Only a negative size or one beyond the bytes in words is a lie. A size below that is honest,
    // and the decoders may accept or refuse it.
    const bool sizeLies = size < 0 || static_cast<std::size_t>(size) > words.size() * sizeof words[0];
    require(!sizeLies || std::count(std::begin(verdicts), std::end(verdicts), true) == 0,
            "a message that claims more than it holds is refused");
    // Kept out of the verdicts above, because this adapter has to pass a reply on even if its size
    // lies.
    require(acceptedByAdapter<VornCoreMessageResult>(message), "every reply to a core message is passed on");

    Message event;
    VornEvent([&](const Message& received) { event = received; }).eventReceived(message);
    // Compares the pointers, so the handler must get the very same message and not an equal copy.
    require(event == message, "every event is passed on");
}

}  // namespace

void feedMessage(const std::string& bytes) {
    PayloadWords words = zeroedPayload(bytes.size());
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        write8(words, offset, static_cast<std::uint8_t>(bytes[offset]));
    }
    check(words, static_cast<std::int32_t>(bytes.size()));

    // An empty input has no last word to take the claim from, and back() and pop_back() need one.
    if (!words.empty()) {
        const auto claim = static_cast<std::int32_t>(words.back());
        words.pop_back();
        check(words, claim);
    }
}

}  // namespace vek::test::fuzz
