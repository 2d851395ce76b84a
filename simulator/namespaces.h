#pragma once

namespace vek::iface {}
namespace vek::dvcprx::xtms_halvo {}

namespace vek::simulator {
// The simulator is made of little else than the platform's and the module's interfaces.
using namespace iface;
using namespace dvcprx::xtms_halvo;
}  // namespace vek::simulator
