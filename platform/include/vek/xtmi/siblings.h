#pragma once

/// The device-management servers of the controller's other modules. This module only hands them on, so it
/// knows none of their operations.

#include <memory>

#include "vek/platform/services.h"
#include "vek/reference.h"

namespace vek::iface {

/// The entry to a sibling's interface library.
template <class Interface>
class ISiblingServer : public IReference {
public:
    static std::shared_ptr<ISiblingServer> Connect() { return platform::installed<ISiblingServer>(); }

    virtual std::shared_ptr<Interface> getServer() = 0;
};

namespace xtmiprintererror {
class IPrinterErrorServer : public IReference {};
using IServer = ISiblingServer<IPrinterErrorServer>;
}  // namespace xtmiprintererror

namespace xtmiscannererror {
class IScannerErrorServer : public IReference {};
using IServer = ISiblingServer<IScannerErrorServer>;
}  // namespace xtmiscannererror

namespace xtmicolorcalibration {
class IColorCalibrationServer : public IReference {};
using IServer = ISiblingServer<IColorCalibrationServer>;
}  // namespace xtmicolorcalibration

namespace xtmitray {
class ITrayServer : public IReference {};
using IServer = ISiblingServer<ITrayServer>;
}  // namespace xtmitray

namespace xtmiconsumableblacklist {
class IConsumableBlacklistServer : public IReference {};
using IServer = ISiblingServer<IConsumableBlacklistServer>;
}  // namespace xtmiconsumableblacklist

namespace xtmiprinterbillingcounter {
class IPrinterBillingCounterServer : public IReference {};
using IServer = ISiblingServer<IPrinterBillingCounterServer>;
}  // namespace xtmiprinterbillingcounter

namespace xtmiscannerbillingcounter {
class IScannerBillingCounterServer : public IReference {};
using IServer = ISiblingServer<IScannerBillingCounterServer>;
}  // namespace xtmiscannerbillingcounter

namespace xtmiwaitinfo {
class IWaitInfoServer : public IReference {};
using IServer = ISiblingServer<IWaitInfoServer>;
}  // namespace xtmiwaitinfo

}  // namespace vek::iface
