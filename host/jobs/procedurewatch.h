#pragma once

#include <memory>

#include "host/inbox.h"
#include "vek/xtmi/colorcalibration.h"
#include "vek/xtmi/engineprocedure.h"

namespace vek::host {

/// Is the client of an engine procedure server for as long as it exists, and puts what it hears into an
/// inbox. First comes "following the engine". Each procedure gives "the engine is busy" and then, if all goes
/// well, one of "the procedure is complete", "waiting for the print of chart N" and
/// "waiting for the scan of chart N".
class ProcedureWatch {
public:
    ProcedureWatch(iface::xtmi::IColorCalibration& calibration, Inbox& inbox);
    ProcedureWatch(const ProcedureWatch&) = delete;
    ProcedureWatch& operator=(const ProcedureWatch&) = delete;
    ~ProcedureWatch();

    iface::xtmi::IEngineProcedureServer& server() const { return *server_; }

private:
    const std::shared_ptr<iface::xtmi::IEngineProcedureServer> server_;
};

}  // namespace vek::host
