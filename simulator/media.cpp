#include "simulator/media.h"

#include <limits>

namespace vek::simulator {
namespace {

using std::to_string;

constexpr std::int32_t plainPaperWeight = 80;

std::string slotName(CalibrationKind kind, std::int32_t slot) {
    return (kind == CalibrationKind::ksel ? "ksel slot " : "gradation slot ") + to_string(slot);
}

std::string describe(const xtmi::MediaInfo& medium) {
    return '"' + medium.getName() + "\" " + to_string(medium.getWeight());
}

std::string describe(const xtmi::MediaInfo& medium, std::int32_t tray, CalibrationKind kind,
                     std::int32_t slot) {
    return slotName(kind, slot) + " tray " + to_string(tray) + ' ' + describe(medium);
}

// Names in the engine's memory.

constexpr const char* lastId = "last medium id";

std::string nameOf(std::uint32_t id) {
    return "medium " + to_string(id) + " name";
}

std::string weightOf(std::uint32_t id) {
    return "medium " + to_string(id) + " weight";
}

std::string createdFor(CalibrationKind kind, std::int32_t slot) {
    return "medium for " + slotName(kind, slot);
}

}  // namespace

void Media::createCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                    std::int32_t slot, Callback done, Callback failed) {
    auto create = [=, this, done = std::move(done)] {
        memory_.setNumber(createdFor(kind, slot), add({medium.getName(), medium.getWeight()}));
        done();
    };
    answer("media create " + describe(medium, tray, kind, slot), slot, std::move(create), std::move(failed));
}

void Media::useCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                 std::int32_t slot, Callback done, Callback failed) {
    answer("media use " + describe(medium, tray, kind, slot), slot, std::move(done), std::move(failed));
}

void Media::unuseCalibrationMedium(xtmi::MediaInfo medium, std::int32_t tray, CalibrationKind kind,
                                   std::int32_t slot, Callback done, Callback failed) {
    answer("media unuse " + describe(medium, tray, kind, slot), slot, std::move(done), std::move(failed));
}

void Media::inquireCalibrationMedium(CalibrationKind kind, std::int32_t slot, std::uint32_t mediumId,
                                     std::function<void(const SlotMedium&)> found, Callback failed) {
    auto lookUp = [this, mediumId, found = std::move(found), failed] {
        if (const auto medium = find(mediumId)) {
            found(*medium);
        } else {
            failed();
        }
    };
    answer("media inquire " + slotName(kind, slot) + " id " + to_string(mediumId), slot, std::move(lookUp),
           std::move(failed));
}

void Media::commitMediaRegistrationParameters(xtmi::MediaInfo medium, std::int32_t value, Callback done,
                                              Callback failed) {
    responder_.answer("media commit " + describe(medium) + " value " + to_string(value),
                      [done = std::move(done), failed = std::move(failed)](Treatment treatment) {
                          (treatment == Treatment::normal ? done : failed)();
                      });
}

std::optional<SlotMedium> Media::find(std::uint32_t id) const {
    const auto name = memory_.text(nameOf(id));
    if (!name) {
        return std::nullopt;
    }
    return SlotMedium{name->empty() ? std::nullopt : name, memory_.number(weightOf(id))};
}

std::uint16_t Media::add(const SlotMedium& medium) {
    const auto id =
        static_cast<std::uint16_t>(memory_.number(lastId) % std::numeric_limits<std::uint16_t>::max() + 1);
    memory_.setNumber(lastId, id);
    memory_.setNumber(weightOf(id), medium.weight);
    memory_.setText(nameOf(id), medium.name.value_or(""));
    return id;
}

std::uint16_t Media::mediumToRegister(CalibrationKind kind, std::int32_t slot) {
    const std::string name = createdFor(kind, slot);
    if (!memory_.text(name)) {
        memory_.setNumber(name, add({std::nullopt, plainPaperWeight}));
    }
    return static_cast<std::uint16_t>(memory_.number(name));
}

void Media::answer(const std::string& request, std::int32_t slot, Callback done, Callback failed) {
    responder_.answer(request,
                      [slot, done = std::move(done), failed = std::move(failed)](Treatment treatment) {
                          (treatment == Treatment::normal && isCalibrationSlot(slot) ? done : failed)();
                      });
}

}  // namespace vek::simulator
