/*
 * Registers what the engine does for gradation: settings that can be written, one item that can be
 * read, and the jobs for reference, targets and charts. Each job has a command number, a test of
 * its job block and a work function whose Progress names the next step. Target jobs fill the slots
 * of the scanner or sensor group with the medium known at that time. All of it is registered in
 * the constructor and refers to this object's members.
 */
#include "simulator/gradation.h"

#include <limits>

#include "simulator/calibrationrules.h"

namespace vek::simulator {
namespace {

// The third word of a path.
constexpr std::uint16_t scannerGroup = 1;
// Used for both the slots and the target setting, so that they share the start of their path.
constexpr std::uint16_t sensorGroup = 16;

constexpr std::uint32_t printReferenceCommand = 0xF001;
constexpr std::uint32_t scanReferenceCommand = 0xF008;
constexpr std::uint32_t analyseReferenceCommand = 0xF00F;
constexpr std::uint32_t fullCalibrationCommand = 0x70;
constexpr std::uint32_t quickCalibrationCommand = 0x71;

// For slot 1 or chart 1; the others follow.
constexpr std::uint32_t printTargetCommand = 0xF005;
constexpr std::uint32_t scanTargetCommand = 0xF00C;
constexpr std::uint32_t analyseTargetCommand = 0xF013;
constexpr std::uint32_t printChartCommand = 7;
constexpr std::uint32_t scanChartCommand = 11;

constexpr int numberOfCharts = 4;

// Serves as the memory key and as the name of the read, so `setMethodEnabled` and the read handler
// must both use it.
constexpr const char* methodItem = "gradation method";

bool isRegistrationJob(const JobBlock& block) {
    return block.jobKind == 3 && block.processSpeed == 1;
}

// Differs from a registration job in kind, 1 instead of 3, and accepts three speeds, so no block
// passes both tests.
bool isCalibrationJob(const JobBlock& block) {
    return block.jobKind == 1 &&
           (block.processSpeed == 1 || block.processSpeed == 2 || block.processSpeed == 5);
}

// The work ignores its block and gives the same progress at each run.
Procedures::Work endWith(Progress progress) {
    return [progress](const JobBlock&) { return progress; };
}

}  // namespace

Gradation::Gradation(Vorn& vorn, Procedures& procedures, const Equipment& equipment, Media& media,
                     Memory& memory)
    : equipment_(equipment),
      media_(media),
      memory_(memory),
      scannerSlots_(vorn, memory, {3, 44, scannerGroup}, "gradation scanner"),
      sensorSlots_(vorn, memory, {3, 44, sensorGroup}, "gradation sensor") {
    // The slot groups are built by now; the jobs registered below keep references to them.
    addItems(vorn);
    addRegistrationJobs(procedures);
    addCalibrationJobs(procedures);
}

void Gradation::setMethodEnabled(bool enabled) {
    // Takes effect at the next read, as the handler looks the number up each time.
    memory_.setNumber(methodItem, enabled ? 1 : 0);
}

void Gradation::addItems(Vorn& vorn) {
    const auto addSetting = [&](const Vorn::Path& path, const std::string& name, std::int32_t highest) {
        vorn.onWrite(path, name, keepWithin(memory_, name, 0, highest));
    };
    // 65535, the whole range of a 16-bit value.
    constexpr std::int32_t anyValue = std::numeric_limits<std::uint16_t>::max();
    addSetting({3, 44, scannerGroup, 1}, "gradation scanner target", anyValue);
    addSetting({3, 44, sensorGroup, 1}, "gradation sensor target", anyValue);
    addSetting({1, 5, 1, 837}, "gradation level", 2);
    addSetting({3073, 55, 8}, "gradation init procedure", 1);

    vorn.onRead({1, 5, 1, 4367}, methodItem, [this] {
        // Reads as enabled until a method has been set. In the answer the length 4 stands low byte
        // first, and this flag is the first of the four data bytes.
        const auto enabled = static_cast<std::uint8_t>(memory_.number(methodItem, /*untilWritten=*/1));
        // The tag of a read, the length of the data, the data.
        return Bytes{0xFF, 0xFF, 4, 0, enabled, 0, 0, 0};
    });
}

void Gradation::addRegistrationJobs(Procedures& procedures) {
    // The equipment is passed along with the test, so these jobs also depend on the scanner or the
    // sensor.
    const auto scannable = withScanner(equipment_, isRegistrationJob);
    const auto analysable = withSensor(equipment_, isRegistrationJob);
    const auto print = endWith(Progress::awaitingScan(1));
    const auto complete = endWith(Progress::completed());

    procedures.onJob(printReferenceCommand, "gradation print reference", isRegistrationJob, print);
    procedures.onJob(scanReferenceCommand, "gradation scan reference", scannable, complete);
    procedures.onJob(analyseReferenceCommand, "gradation analyse reference", analysable, complete);

    // Slot 2 prints with 0xF006, scans with 0xF00D and analyses with 0xF014. The numbers leave
    // room for three slots: a fourth would print with 0xF008, which is the reference scan.
    for (std::int32_t slot = 1; slot <= numberOfCalibrationSlots; ++slot) {
        const std::string target = " target " + std::to_string(slot);
        // Makes the work for one slot and group. The slot is copied because the loop variable goes
        // away; the group is a member, so a reference to it stays valid after this method returns.
        const auto fill = [this, slot](SlotGroup& group) {
            return [this, slot, &group](const JobBlock&) {
                // The medium is looked up when the job runs, not when it is registered.
                group.fill(slot, media_.mediumToRegister(CalibrationKind::autoGradationAdjustment, slot));
                return Progress::completed();
            };
        };
        procedures.onJob(printTargetCommand + slot - 1, "gradation print" + target, isRegistrationJob, print);
        procedures.onJob(scanTargetCommand + slot - 1, "gradation scan" + target, scannable,
                         fill(scannerSlots_));
        procedures.onJob(analyseTargetCommand + slot - 1, "gradation analyse" + target, analysable,
                         fill(sensorSlots_));
    }
}

void Gradation::addCalibrationJobs(Procedures& procedures) {
    const auto complete = endWith(Progress::completed());
    // The full calibration depends on the sensor; the quick one below needs neither sensor nor
    // scanner.
    procedures.onJob(fullCalibrationCommand, "gradation full", withSensor(equipment_, isCalibrationJob),
                     complete);
    procedures.onJob(quickCalibrationCommand, "gradation quick", isCalibrationJob, complete);

    // Charts print with commands 7 to 10 and scan with 11 to 14, so a fifth chart would collide
    // with the first scan.
    for (int chart = 1; chart <= numberOfCharts; ++chart) {
        const std::string which = " chart " + std::to_string(chart);
        procedures.onJob(printChartCommand + chart - 1, "gradation print" + which, isCalibrationJob,
                         endWith(Progress::awaitingScan(chart)));
        // Print and scan alternate: printing chart 1 awaits its scan, scanning it awaits the print
        // of chart 2, and so on until the scan of chart 4 completes the calibration.
        procedures.onJob(scanChartCommand + chart - 1, "gradation scan" + which,
                         withScanner(equipment_, isCalibrationJob),
                         chart < numberOfCharts ? endWith(Progress::awaitingPrint(chart + 1)) : complete);
    }
}

}  // namespace vek::simulator
