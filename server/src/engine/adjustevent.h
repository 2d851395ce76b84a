#pragma once

#include "engine/iengineserver.h"
#include "engine/vornpayload.h"

namespace vek::dvcprx::xtms_halvo {

/// Tells `client` what an adjust event says about the engine's procedure. An event of the wrong size, or one
/// that has no meaning for a client, makes no call.
void reportAdjustEvent(const VornPayload& event, mfpi::IEngineClient& client);

}  // namespace vek::dvcprx::xtms_halvo
