#include "vek/xtmi/xtmi.h"

#include <boost/algorithm/string/join.hpp>

#include "builtins.h"
#include "vek/trace.h"
#include "vek/xtmi/datetime.h"
#include "vek/xtmi/settings.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::iface::xtmi {
namespace {

template <class Enumeration>
std::string nameOf(Enumeration value, const std::vector<const char*>& names) {
    const auto number = static_cast<std::int32_t>(value);
    return number >= 0 && number < std::ssize(names) ? names[number] : std::to_string(number);
}

}  // namespace

void IXtmi::RegisterServer(std::shared_ptr<IXtmi> server) {
    platform::install<IXtmi>(std::move(server));
}

void IXtmi::UnregisterServer() {
    platform::install<IXtmi>(nullptr);
}

std::shared_ptr<IXtmi> IXtmi::Connect() {
    return platform::installed<IXtmi>();
}

std::string ToString(const DateTime& dateTime) {
    if (dateTime == DateTime()) {
        return "never";
    }
    return kye_trc_msg("%04d-%02d-%02d %02d:%02d", dateTime.getYear(), dateTime.getMonth(), dateTime.getDay(),
                       dateTime.getHours(), dateTime.getMinutes());
}

std::string ToString(PrintEngineState state) {
    return nameOf(state, {"ready", "unknown", "unavailable", "warming up", "off", "sleeping", "running"});
}

std::string ToString(ScanEngineState state) {
    return nameOf(state, {"unavailable", "off", "sleeping", "ready", "running"});
}

std::string ToString(DieInfo die) {
    return std::to_string(static_cast<std::int32_t>(die));
}

std::string ToString(const SettingKeys& keys) {
    return boost::algorithm::join(keys, ", ");
}

std::string ToString(const SettingItems& items) {
    std::vector<std::string> pairs;
    for (const auto& item : items) {
        pairs.push_back(item.getKey() + '=' + item.getValue());
    }
    return ToString(pairs);
}

}  // namespace vek::iface::xtmi

namespace vek::platform {
namespace {

template <class Interface>
class BareSibling final : public iface::ISiblingServer<Interface> {
public:
    std::shared_ptr<Interface> getServer() override { return server_; }

private:
    const std::shared_ptr<Interface> server_ = std::make_shared<Interface>();
};

template <class... Interfaces>
void installBare() {
    (install<iface::ISiblingServer<Interfaces>>(std::make_shared<BareSibling<Interfaces>>()), ...);
}

}  // namespace

void installSiblingServers() {
    installBare<iface::xtmiprintererror::IPrinterErrorServer, iface::xtmiscannererror::IScannerErrorServer,
                iface::xtmicolorcalibration::IColorCalibrationServer, iface::xtmitray::ITrayServer,
                iface::xtmiconsumableblacklist::IConsumableBlacklistServer,
                iface::xtmiprinterbillingcounter::IPrinterBillingCounterServer,
                iface::xtmiscannerbillingcounter::IScannerBillingCounterServer,
                iface::xtmiwaitinfo::IWaitInfoServer>();
}

}  // namespace vek::platform
