#pragma once

/// What the kinds of input share.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vek::dvcprx::xtms_halvo {}
namespace vek::iface {}

namespace vek::test::fuzz {

using namespace dvcprx::xtms_halvo;
using namespace iface;

/// Sets up a root folder and the sample engine settings. From here on a fatal entry ends the
/// process, unless it is one with which the module refuses bad input.
void prepareProcess();

/// Ends the process, in a way that makes libFuzzer keep the input, unless `promise` is `kept`.
void require(bool kept, std::string_view promise);

std::vector<std::string> linesOf(std::string_view text);

/// Leaves the root with empty drives, the sample engine settings in force, and no firmware bundle tabled.
void startAfresh();

/// While it exists, a step that would change a file outside these folders ends the process before it is
/// taken.
class Fence {
public:
    explicit Fence(std::initializer_list<std::string> folders);
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence();
};

/// A zip archive with exactly these names, whatever they are. Each entry holds its own name.
std::string archiveOf(const std::vector<std::string>& names);

}  // namespace vek::test::fuzz
