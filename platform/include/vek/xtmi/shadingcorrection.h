#pragma once

#include <cstdint>
#include <vector>

namespace vek::iface::xtmi {

/// The engine's notifications of the shading correction procedure; the module only passes them on. Their
/// meaning is the engine's, and is given here as the simulated engine has it. They come on a thread of the
/// engine connector, which they must not block. The session may be released from within one.
class IShadingCorrectionSessionClient {
public:
    /// The chart is printed, and ready to be measured. It answers `startProcedure` and `proceedProcedure`.
    virtual void shadingCorrectionNotification0() = 0;
    /// The correction is stored: `storeAndFinish` has succeeded.
    virtual void shadingCorrectionNotification1() = 0;
    /// Never called.
    virtual void shadingCorrectionNotification2() = 0;
    /// The procedure has ended without a correction: the chart could not be printed, the values were not
    /// stored, or it was cancelled.
    virtual void shadingCorrectionNotification3() = 0;
    virtual ~IShadingCorrectionSessionClient() = default;
};

/// Takes measured patch values to the engine. Works on the caller's thread, which may be any.
class IShadingCorrectionSession {
public:
    enum Channel : std::int32_t { cyan = 0, magenta = 1, yellow = 2, black = 3, allChannels = 4 };

    /// Give each of the four colours once, all with 19 or all with 22 values.
    virtual void setShadingCorrectionData(std::int32_t channel, const std::vector<std::int32_t>& values) = 0;
    virtual void startProcedure() = 0;
    /// Opens the connection to the engine anew, and keeps the values.
    virtual void resetSession() = 0;
    virtual void proceedProcedure() = 0;
    virtual void cancelProcedure() = 0;
    /// Sends the values, blocking until the engine has answered, and ends the procedure. The client learns
    /// the outcome only from the notifications.
    virtual void storeAndFinish() = 0;
    virtual ~IShadingCorrectionSession() = default;
};

}  // namespace vek::iface::xtmi
