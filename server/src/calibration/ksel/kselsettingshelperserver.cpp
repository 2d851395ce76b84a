#include "calibration/ksel/kselsettingshelperserver.h"

#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "calibration/common/todatetime.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

constexpr std::int32_t calibrationGroup = 165;

constexpr std::int32_t activeItem = 1182;
constexpr std::int32_t slotItem = 1183;
constexpr std::int32_t yearItem = 1184;
constexpr std::int32_t monthItem = 1185;
constexpr std::int32_t dayItem = 1186;
constexpr std::int32_t hoursItem = 1187;
constexpr std::int32_t minutesItem = 1188;

}  // namespace

std::shared_ptr<KselSettingsHelperServer> KselSettingsHelperServer::create() {
    return std::make_shared<KselSettingsHelperServer>();
}

KselSettingsHelperServer::KselSettingsHelperServer()
    : object_(persisti::IPersist::Connect()->openObject("KselSettingsHelperServer")),
      group_(object_->getItemGroups()->openGroup(calibrationGroup)) {}

xtmi::DateTime KselSettingsHelperServer::getCurrentDateTime() {
    return toDateTime(boost::posix_time::second_clock::local_time());
}

xtmi::KselCalibrationState KselSettingsHelperServer::retrieveCalibrationStateFromPersist() {
    xtmi::KselCalibrationState state;
    state.setActive(group_->readBoolean(activeItem));

    const std::int32_t slot = group_->readInteger(slotItem);
    if (slot != xtmi::KselCalibrationState::noSlot) {
        xtmi::DateTime dateTime;
        dateTime.setYear(group_->readInteger(yearItem));
        dateTime.setMonth(group_->readInteger(monthItem));
        dateTime.setDay(group_->readInteger(dayItem));
        dateTime.setHours(group_->readInteger(hoursItem));
        dateTime.setMinutes(group_->readInteger(minutesItem));
        state.setLastCalibrationSlot(slot);
        state.setLastCalibrationDateTime(dateTime);
    }
    return state;
}

void KselSettingsHelperServer::storeCalibrationStateInPersist(const xtmi::KselCalibrationState& state) {
    const xtmi::DateTime dateTime = state.getLastCalibrationDateTime();
    group_->writeBoolean(activeItem, state.getActive());
    group_->writeInteger(slotItem, state.getLastCalibrationSlot());
    group_->writeInteger(yearItem, dateTime.getYear());
    group_->writeInteger(monthItem, dateTime.getMonth());
    group_->writeInteger(dayItem, dateTime.getDay());
    group_->writeInteger(hoursItem, dateTime.getHours());
    group_->writeInteger(minutesItem, dateTime.getMinutes());
}

}  // namespace vek::dvcprx::xtms_halvo
