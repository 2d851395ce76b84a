#pragma once

/// What the KSEL and the gradation story have in common.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "simulator/slotgroup.h"
#include "tests/scenario/story.h"
#include "vek/xtmi/media.h"

namespace vek::test {

/// "slot 2: unused", or with the name of the medium.
std::string describeSlot(std::int32_t index, const std::optional<std::string>& medium);

template <class Media>
std::string describe(const xtmi::CalibrationSlot<Media>& slot) {
    return describeSlot(slot.getSlotIndex(),
                        slot.getInUse() ? std::optional(slot.getMedia().getName()) : std::nullopt);
}

/// Base of a settings client. It gets updates also unasked, whenever the engine has connected.
class SlotFollower : public Client {
public:
    using Client::Client;

    /// Waits for the first update of `subject` after `cause`, which is promised only if no channel drops.
    void awaitUpdate(const std::string& subject, const Stage::Action& cause);

    std::string latest(const std::string& subject);

protected:
    void update(const std::string& subject, const std::string& value);
    void updateCount(std::int32_t numberOfSlots);

    template <class Slot>
    void updateSlot(const Slot& slot) {
        updateSlot(slot.getSlotIndex(), describe(slot));
    }

private:
    void updateSlot(std::int32_t index, const std::string& description);

    /// Under the stage's lock.
    std::map<std::string, std::vector<std::string>> updates_;
};

class SlotStory : public Story {
protected:
    /// The engine keeps a record of each slot in each of `groups`.
    SlotStory(World& sharedWorld, const std::string& name, std::vector<simulator::SlotGroup*> groups);

    static std::string slotName(std::int32_t slot) { return "slot " + std::to_string(slot); }

    /// One that no slot has held yet.
    xtmi::MediaInfo newMedium(std::int32_t slot);

    /// Sends `call` for each of `slots` at once. Each answer must be its own slot as the engine has it.
    void inquire(Client& client, const std::vector<std::int32_t>& slots,
                 const std::function<void(std::int32_t)>& call);

    /// What `follower` was told last must be what the engine has.
    void reviewSlots(SlotFollower& follower) const;

private:
    /// The slot as each group has it.
    std::set<std::string> records(std::int32_t slot) const;

    const std::vector<simulator::SlotGroup*> groups_;
    std::int32_t media_ = 0;
};

}  // namespace vek::test
