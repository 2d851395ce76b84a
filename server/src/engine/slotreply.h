#pragma once

/// The engine's reply to a slot inquiry, which is the same for KSEL and for auto gradation adjustment.

#include <cstdint>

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

}  // namespace vek::dvcprx::xtms_halvo
