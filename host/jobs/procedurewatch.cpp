#include "host/jobs/procedurewatch.h"

#include <string>

namespace vek::host {
namespace {

using std::to_string;

class ProcedureClient final : public iface::xtmi::IEngineProcedureClient {
public:
    explicit ProcedureClient(Inbox& inbox) : inbox_(inbox) {}

    void engineProcedureClientRegistered() override { inbox_.put("following the engine"); }
    void engineProcedureClientUnregistered() override { inbox_.put("no longer following the engine"); }

    void connectedToAccessor() override { inbox_.put("the accessor channel is connected"); }
    void disconnectedFromAccessor() override { inbox_.putFailure("the accessor channel is lost"); }
    void connectedToVorn() override { inbox_.put("the command channel is connected"); }
    void disconnectedFromVorn() override { inbox_.putFailure("the command channel is lost"); }

    void scannerInfo(bool present) override { inbox_.put(present ? "scanner: present" : "scanner: none"); }
    void sensorInfo(bool present) override { inbox_.put(present ? "sensor: present" : "sensor: none"); }
    void sensorOperational(bool operational) override {
        inbox_.put(operational ? "sensor state: operational" : "sensor state: out of order");
    }

    void scannerInfoInquired(bool present) override { scannerInfo(present); }
    void failedToInquireScannerInfo() override { inbox_.putFailure("nothing is known of the scanner"); }
    void sensorInfoInquired(bool present) override { sensorInfo(present); }
    void failedToInquireSensorInfo() override { inbox_.putFailure("nothing is known of the sensor"); }
    void sensorOperationalInquired(bool operational) override { sensorOperational(operational); }
    void failedToInquireSensorOperational() override { inbox_.putFailure("the sensor's state is unknown"); }

    void procedureBusy() override { inbox_.put("the engine is busy"); }
    void procedureCompleted() override { inbox_.put("the procedure is complete"); }
    void procedureFailed() override { inbox_.putFailure("the procedure has failed"); }
    void procedureSuspended(std::int32_t reason) override {
        inbox_.put("the procedure is suspended, for reason " + to_string(reason));
    }
    void abortingProcedure() override { inbox_.put("aborting the procedure"); }
    void failedToAbortProcedure() override { inbox_.putFailure("the procedure cannot be aborted"); }
    void awaitingChartScan(std::int32_t chart) override {
        inbox_.put("waiting for the scan of chart " + to_string(chart));
    }
    void awaitingChartPrint(std::int32_t chart) override {
        inbox_.put("waiting for the print of chart " + to_string(chart));
    }

private:
    Inbox& inbox_;
};

}  // namespace

ProcedureWatch::ProcedureWatch(iface::xtmi::IColorCalibration& calibration, Inbox& inbox)
    : server_(calibration.getEngineProcedureServer()) {
    server_->registerEngineProcedureClient(std::make_shared<ProcedureClient>(inbox), 0);
}

ProcedureWatch::~ProcedureWatch() {
    server_->unregisterEngineProcedureClient();
}

}  // namespace vek::host
