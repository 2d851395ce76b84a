#pragma once

#include <cstdint>
#include <map>

#include "skeleton/machinetable.h"

namespace vek::dvcprx::xtms_halvo {

/// The slots as a settings server last learnt them, and the one that it is busy with. Also gives the
/// conditions and effects that the server's tables have on them.
template <class Slot>
class SlotTable {
public:
    std::int32_t count() const { return numberOfSlots_; }
    std::int32_t index() const { return slotIndex_; }
    /// A default slot if nothing is known of it yet.
    Slot& current() { return slot_[slotIndex_]; }

    machine::Condition moreToInquire() const {
        return [this] { return slotIndex_ <= numberOfSlots_; };
    }
    machine::Condition allInquired() const {
        return [this] { return slotIndex_ == numberOfSlots_ + 1; };
    }

    machine::Effect setCount() { return machine::assign("this.number_of_slots := 3", numberOfSlots_, 3); }
    machine::Effect selectFirst() { return machine::assign("this.slot_index := 1", slotIndex_, 1); }
    machine::Effect selectNext() {
        return machine::assign("this.slot_index := this.slot_index+1", slotIndex_,
                               [this] { return slotIndex_ + 1; });
    }
    machine::Effect select(std::int32_t index) {
        return machine::assign("this.slot_index := slot_index", slotIndex_, index);
    }

    machine::Effect record(const Slot& slot) {
        return machine::assignBy(
            "this.slot[this.slot_index] := slot", [this, slot] { current() = slot; },
            [this, slot] { return current() == slot; });
    }

    /// For a failed inquiry.
    machine::Effects clear() {
        return {
            machine::assignBy(
                "this.slot[this.slot_index].in_use                 := false",
                [this] { current().setInUse(false); }, [this] { return !current().getInUse(); }),
            machine::assignBy(
                "this.slot[this.slot_index].media                  := nil",
                [this] { current().clearMedia(); }, [this] { return !current().hasMedia(); }),
            machine::assignBy(
                "this.slot[this.slot_index].registration_date_time := nil",
                [this] { current().clearRegistrationDateTime(); },
                [this] { return !current().hasRegistrationDateTime(); }),
        };
    }

    /// For a failed inquiry of a slot that may not have its number yet.
    machine::Effects numberAndClear() {
        machine::Effects effects = clear();
        effects.insert(effects.begin(),
                       machine::assignBy(
                           "this.slot[this.slot_index].slot_index             := this.slot_index",
                           [this] { current().setSlotIndex(slotIndex_); },
                           [this] { return current().getSlotIndex() == slotIndex_; }));
        return effects;
    }

private:
    std::int32_t numberOfSlots_ = 0;
    std::map<std::int32_t, Slot> slot_;
    std::int32_t slotIndex_ = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
