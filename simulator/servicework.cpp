#include "simulator/servicework.h"

#include "vek/platform/files.h"

namespace vek::simulator {
namespace {

constexpr const char* productKey = "product name";
constexpr const char* reportRunsKey = "report runs";
constexpr const char* engineLogFolder = R"(C:\vek\repro\log\esw)";

}  // namespace

void ServiceWork::generateEngineReports(std::function<void()> done, std::function<void()> failed) {
    responder_.answer("reports generate", [this, done, failed](Treatment treatment) {
        (treatment == Treatment::normal && writeReports() ? done : failed)();
    });
}

void ServiceWork::transferEngineReportList(std::function<void()> done, std::function<void()> failed) {
    responder_.answer("reports transfer", [done, failed](Treatment treatment) {
        (treatment == Treatment::normal ? done : failed)();
    });
}

std::string ServiceWork::getProductName() {
    return memory_.text(productKey).value_or("R617");
}

void ServiceWork::setProductName(std::string name) {
    memory_.setText(productKey, std::move(name));
}

std::list<std::string> ServiceWork::getFirmwareExtensions() {
    return {"bin", "ift"};
}

bool ServiceWork::writeReports() {
    const std::int32_t run = memory_.number(reportRunsKey) + 1;
    memory_.setNumber(reportRunsKey, run);
    try {
        platform::makeFolders(engineLogFolder);
        for (const std::string report : {"CP-PRINT", "D-PRINT", "ENV-PRT", "HIST-PRT", "KEY-HIST", "PJH-P-1",
                                         "PJH-P-2", "P-PRINT", "TNRB", "USBH_PRT", "USER-PRT"}) {
            platform::File(platform::joinPath(engineLogFolder, report + "-RPT.TXT"),
                           platform::File::Mode::write)
                .write(report + " report " + std::to_string(run) + " of the simulated engine\n");
        }
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

}  // namespace vek::simulator
