#include "simulator/registration.h"

#include <string>

namespace vek::simulator {
namespace {

constexpr std::uint32_t printCommand = 0xF040;
constexpr std::uint32_t firstScanCommand = 0xF044;
constexpr int sheets = 10;
constexpr int positions = 4;

bool isRegistrationJob(const JobBlock& block) {
    return block.jobKind == 1 && block.processSpeed == 30;
}

Progress complete(const JobBlock&) {
    return Progress::completed();
}

}  // namespace

void addRegistrationJobs(Procedures& procedures, const Equipment& equipment) {
    procedures.onJob(printCommand, "registration print", isRegistrationJob, complete);

    std::uint32_t command = firstScanCommand;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const auto canScan = [&equipment, sheet](const JobBlock& block) {
            return isRegistrationJob(block) && block.sheetNumber == sheet && equipment.hasScanner();
        };
        for (int position = 1; position <= positions; ++position) {
            procedures.onJob(
                command++,
                "registration scan sheet " + std::to_string(sheet) + " position " + std::to_string(position),
                canScan, complete);
        }
    }
}

}  // namespace vek::simulator
