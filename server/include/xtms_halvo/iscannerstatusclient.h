#pragma once

#include "vek/reference.h"
#include "vek/xtmi/statusvalues.h"

namespace vek::dvcprx::xtms_halvo {

/// The scanner's events, called by the engine connector on its own threads.
class IScannerStatusClient : public iface::IReference {
public:
    virtual void scanMediaInfoChanged(iface::xtmi::ScanMediaInfo) {}
    virtual void adfCoverStateChanged(iface::xtmi::AdfCoverState) {}
};

}  // namespace vek::dvcprx::xtms_halvo
