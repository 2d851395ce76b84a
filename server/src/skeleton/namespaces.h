#pragma once

/// Lets the module say `xtmi::DateTime` for `vek::iface::xtmi::DateTime`, and so on for the other families.

namespace vek::iface {
namespace accessori {}
namespace ao {}
namespace auto_gradation_adjustment_settings_serveri {}
namespace Epci {}
namespace ksel_settings_serveri {}
namespace mfpi {}
namespace persisti {}
namespace ruxi {}
namespace systemconfig {}
namespace vorni {}
namespace xtmi {}
namespace zarpi {}
}  // namespace vek::iface

namespace vek::dvcprx::xtms_halvo {
// NOLINTBEGIN(misc-unused-alias-decls): each is used by some of the files that include this one.
namespace accessori = iface::accessori;
namespace ao = iface::ao;
namespace Epci = iface::Epci;
namespace gradation_serveri = iface::auto_gradation_adjustment_settings_serveri;
namespace ksel_settings_serveri = iface::ksel_settings_serveri;
namespace mfpi = iface::mfpi;
namespace persisti = iface::persisti;
namespace ruxi = iface::ruxi;
namespace systemconfig = iface::systemconfig;
namespace vorni = iface::vorni;
namespace xtmi = iface::xtmi;
namespace zarpi = iface::zarpi;
// NOLINTEND(misc-unused-alias-decls)
}  // namespace vek::dvcprx::xtms_halvo
