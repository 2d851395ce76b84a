#pragma once

/// The engine's reply to a slot inquiry, which is the same for KSEL and for auto gradation adjustment.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/slotinfo.h"
#include "skeleton/namespaces.h"
#include "vek/vorni.h"

namespace vek::dvcprx::xtms_halvo {

inline constexpr std::uint16_t slotReplySize = 24;

// False, with `info` left alone, for a reply that is too short. A byte that should be a digit and is none
// counts as 0, and the date is not checked.
bool extractSlotInfoFromVornMessage(const vorni::IMessage& reply, mfpi::KselSlotInfo& info);
bool extractSlotInfoFromVornMessage(const vorni::IMessage& reply,
                                    mfpi::AutoGradationAdjustmentSlotInfo& info);

/// What the reply to a slot inquiry means to the one who asked: `inquired` with the slot's record, or
/// `failed` if the reply cannot be read.
template <class Info, class Asker>
auto slotInfoAnswer(std::shared_ptr<vorni::IMessage> reply, void (Asker::*inquired)(const Info&),
                    void (Asker::*failed)()) {
    return [reply = std::move(reply), inquired, failed](Asker& asker) {
        if (Info info; extractSlotInfoFromVornMessage(*reply, info)) {
            (asker.*inquired)(info);
        } else {
            (asker.*failed)();
        }
    };
}

}  // namespace vek::dvcprx::xtms_halvo
