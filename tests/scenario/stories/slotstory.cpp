/*
 * Compares what a client is told about calibration slots with the records of the simulated engine.
 * SlotFollower collects the updates by subject, and SlotStory fills the slots, sends inquiries and
 * reads the records. Both sides are brought into the text of describeSlot(), so comparing strings
 * is enough. A slot may have a record in several groups, and these can differ for a while.
 */
#include "tests/scenario/stories/slotstory.h"

#include <gmock/gmock.h>

#include "simulator/media.h"

namespace vek::test {

using simulator::numberOfCalibrationSlots;
using std::to_string;

// A medium with an empty name is not the same as none: "slot 2: " against "slot 2: unused".
std::string describeSlot(std::int32_t index, const std::optional<std::string>& medium) {
    return "slot " + to_string(index) + ": " + medium.value_or("unused");
}

void SlotFollower::awaitUpdate(const std::string& subject, const Stage::Action& cause) {
    std::size_t before = 0;
    // Counted before the cause runs, so an update that comes while cause() is still running is not
    // missed. With two updates before, the wait is for a third.
    world().stage.update([&] { before = updates_[subject].size(); });
    cause();
    const bool came = world().stage.await([&] { return updates_[subject].size() > before; });
    EXPECT_TRUE(came || world().faults.dropsChannels()) << "No update: " << subject;
}

std::string SlotFollower::latest(const std::string& subject) {
    std::string value;
    // An empty text means that no update has come yet, which updateCount() relies on.
    world().stage.update([&] { value = updates_[subject].empty() ? "" : updates_[subject].back(); });
    return value;
}

void SlotFollower::update(const std::string& subject, const std::string& value) {
    hear(subject, [&] { updates_[subject].push_back(value); });
}

void SlotFollower::updateCount(std::int32_t numberOfSlots) {
    EXPECT_EQ(numberOfSlots, numberOfCalibrationSlots);
    // Has to precede the update below, or it would find the value just added.
    EXPECT_EQ(latest("count"), "") << "The number of slots is told only once";
    update("count", to_string(numberOfSlots));
}

// For index 2, "slot 2: medium 7 of 2", "slot 2: unused" and "slot 2: " match, but "slot 2: medium
// 7 of 3" does not.
void SlotFollower::updateSlot(std::int32_t index, const std::string& description) {
    // Whenever it was read: the medium cannot be another slot's. The engine's own plain one has no name.
    EXPECT_THAT(description,
                testing::MatchesRegex("slot .: (unused|medium .+ of " + to_string(index) + ")?"));
    update("slot " + to_string(index), description);
}

SlotStory::SlotStory(World& sharedWorld, const std::string& name, std::vector<simulator::SlotGroup*> groups)
    : Story(sharedWorld, name), groups_(std::move(groups)) {
    for (std::int32_t slot = 1; slot <= numberOfCalibrationSlots; ++slot) {
        if (!dice.oneIn(4)) {
            // Added once and put into every group under the same id, so the groups agree at the
            // start.
            const std::uint16_t id = engine.media().add({newMedium(slot).getName()});
            for (simulator::SlotGroup* group : groups_) {
                group->fill(slot, id);
            }
        }
    }
}

xtmi::MediaInfo SlotStory::newMedium(std::int32_t slot) {
    xtmi::MediaInfo medium;
    // The counter makes each name new within the story: "medium 3 of 2" is the third one made, for
    // slot 2.
    medium.setName("medium " + to_string(++media_) + " of " + to_string(slot));
    return medium;
}

void SlotStory::inquire(Client& client, const std::vector<std::int32_t>& slots,
                        const std::function<void(std::int32_t)>& call) {
    // A registration that is still under way may change a record meanwhile, but only once.
    std::map<std::int32_t, std::set<std::string>> truths;
    for (const std::int32_t slot : slots) {
        // Read before the request goes out, and again after its answer. If the slot was unused and
        // then got "medium 5 of 2", either answer is right.
        truths[slot] = records(slot);
        client.send("slot", [&] { call(slot); });
    }
    for (const std::int32_t slot : slots) {
        // All requests have the same name, so the outcomes are matched to the slots by the order
        // of sending.
        if (const Outcome outcome = client.receive("slot"); outcome.succeeded) {
            truths[slot].merge(records(slot));
            EXPECT_THAT(truths[slot], testing::Contains(outcome.value));
        }
    }
}

void SlotStory::reviewSlots(SlotFollower& follower) const {
    for (std::int32_t slot = 1; slot <= numberOfCalibrationSlots; ++slot) {
        const auto held = records(slot);
        // The records form a set, so one element means that all groups agree. If they differ, the
        // follower must have been told that the slot is unused.
        EXPECT_EQ(follower.latest(slotName(slot)), held.size() == 1 ? *held.begin() : describeSlot(slot, {}));
    }
}

std::set<std::string> SlotStory::records(std::int32_t slot) const {
    std::set<std::string> descriptions;
    for (const simulator::SlotGroup* group : groups_) {
        // An unknown id becomes "unused", while a medium without a name gets an empty one.
        const auto medium = engine.media().find(group->mediumId(slot));
        descriptions.insert(
            describeSlot(slot, medium ? std::optional(medium->name.value_or("")) : std::nullopt));
    }
    return descriptions;
}

}  // namespace vek::test
