#include "simulator/ksel.h"

#include "simulator/calibrationrules.h"

namespace vek::simulator {
namespace {

// The command of a calibration. Those of a registration follow it, one for each slot.
constexpr std::uint32_t printCommand = 0xF020;
constexpr std::uint32_t scanCommand = 0xF025;
constexpr std::uint32_t automaticCommand = 0xF02A;

constexpr const char* onItem = "ksel on";
constexpr const char* selectedSlotItem = "ksel selected slot";
constexpr const char* calibratedSlotItem = "ksel calibrated slot";

bool isKselJob(const JobBlock& block) {
    return block.jobKind == 2 && block.processSpeed == 20;
}

Progress printChart(const JobBlock&) {
    return Progress::awaitingScan(1);
}

}  // namespace

Ksel::Ksel(Vorn& vorn, Procedures& procedures, const Equipment& equipment, Media& media, Memory& memory)
    : equipment_(equipment), media_(media), memory_(memory), slots_(vorn, memory, {3, 45}, "ksel") {
    addItems(vorn);
    for (std::int32_t slot = 1; slot <= numberOfCalibrationSlots; ++slot) {
        addRegistrationJobs(procedures, slot);
    }
    addCalibrationJobs(procedures);
}

bool Ksel::isOn() const {
    return memory_.number(onItem) != 0;
}

std::int32_t Ksel::calibratedSlot() const {
    return memory_.number(calibratedSlotItem);
}

void Ksel::addItems(Vorn& vorn) {
    vorn.onWrite({3, 45, 2}, onItem, keepWithin(memory_, onItem, 0, 1));
    vorn.onWrite({3, 45, 3}, selectedSlotItem,
                 keepWithin(memory_, selectedSlotItem, 1, numberOfCalibrationSlots));
}

void Ksel::addRegistrationJobs(Procedures& procedures, std::int32_t slot) {
    const std::string what = " registration " + std::to_string(slot);
    const auto fillSlot = [this, slot](const JobBlock&) {
        slots_.fill(slot, media_.mediumToRegister(CalibrationKind::ksel, slot));
        return Progress::completed();
    };
    procedures.onJob(printCommand + slot, "ksel print" + what, isKselJob, printChart);
    procedures.onJob(scanCommand + slot, "ksel scan" + what, withScanner(equipment_, isKselJob), fillSlot);
    procedures.onJob(automaticCommand + slot, "ksel automatic" + what, withSensor(equipment_, isKselJob),
                     fillSlot);
}

void Ksel::addCalibrationJobs(Procedures& procedures) {
    const auto accepts = [this](const JobBlock& block) {
        return isKselJob(block) && slots_.mediumId(memory_.number(selectedSlotItem)) != 0;
    };
    const auto calibrate = [this](const JobBlock&) {
        memory_.setNumber(calibratedSlotItem, memory_.number(selectedSlotItem));
        return Progress::completed();
    };
    procedures.onJob(printCommand, "ksel print calibration", accepts, printChart);
    procedures.onJob(scanCommand, "ksel scan calibration", withScanner(equipment_, accepts), calibrate);
    procedures.onJob(automaticCommand, "ksel automatic calibration", withSensor(equipment_, accepts),
                     calibrate);
}

}  // namespace vek::simulator
