#include "builtins.h"
#include "vek/platform/services.h"
#include "vek/ruxi.h"
#include "vek/trace.h"

namespace vek::iface::ruxi {
namespace {

/// This controller has no web server; it only records what is asked of one.
class Rux final : public IRux,
                  public IEntry,
                  public IWebServerController,
                  public std::enable_shared_from_this<Rux> {
public:
    std::shared_ptr<IEntry> getEntry(const std::string& /*component*/) override { return shared_from_this(); }

    std::shared_ptr<IWebServerController> getWebServerController() override { return shared_from_this(); }
    void disconnect() override {}

    void start(std::int32_t server) override { VEK_TRACE_AT(1, "Asked to start web server %d", server); }
    void stop(std::int32_t server) override { VEK_TRACE_AT(1, "Asked to stop web server %d", server); }
};

}  // namespace

std::shared_ptr<IRux> IRux::Connect() {
    return platform::installed<IRux>();
}

}  // namespace vek::iface::ruxi

void vek::platform::installRux() {
    install<iface::ruxi::IRux>(std::make_shared<iface::ruxi::Rux>());
}
