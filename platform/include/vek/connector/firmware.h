#pragma once

#include "vek/connector/connector.h"

namespace vek::dvcprx::xtms_halvo {

/// The part of the engine connector that starts the engine anew and tells about its firmware. The requests
/// return at once; what comes of them is told to the printer status clients.
class IFirmwareConnector : public iface::IReference {
public:
    /// The engine installs the firmware files that it has received, if any, on the way.
    virtual void restartEngine() = 0;
    virtual void resetEngine() = 0;
    /// Answered by `IPrinterStatusClient::versionsAvailable`, with true once the engine has written its
    /// TGMNAME and VERSION lines, as ZARP gives them (`vek/zarpi.h`), to
    /// `C:\vek\repro\log\esw\TargetInfo.txt`.
    virtual void reportVersions() = 0;
    /// The engine announces on its console that it has entered the mode.
    virtual void enterDownloadMode() = 0;

    /// Whether the engine's firmware was chosen by hand, and so is not to be replaced by the bundle's.
    virtual bool isManualFirmwareInstalled() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
