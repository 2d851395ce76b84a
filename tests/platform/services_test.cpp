#include "tests/support/controllertest.h"
#include "vek/accessori.h"
#include "vek/connector/connector.h"
#include "vek/epchalvo.h"
#include "vek/epci.h"
#include "vek/persisti.h"
#include "vek/ruxi.h"
#include "vek/systemconfig.h"
#include "vek/vorni.h"
#include "vek/zarpi.h"

namespace vek::test {
namespace {

using Services = ControllerTest;

/// Takes the service away, and asks for it.
template <class Interface, auto connect>
bool isGoneWhenAskedFor() {
    platform::install<Interface>(nullptr);
    return connect() == nullptr;
}

struct Service {
    const char* name;
    bool (*isGoneWhenAskedFor)();
};

TEST_F(Services, OneThatTheModuleCannotDoWithoutIsNamedInAFatalEntryWhenItIsMissing) {
    for (const auto& [name, isGone] : {
             Service{"vek::dvcprx::xtms_halvo::IXtmsHalvoConnector",
                     isGoneWhenAskedFor<IXtmsHalvoConnector, &IXtmsHalvoConnector::getConnector>},
             Service{"vek::dvcprx::epc_halvo::IConnector",
                     isGoneWhenAskedFor<dvcprx::epc_halvo::IConnector,
                                        &dvcprx::epc_halvo::IConnector::getConnector>},
             Service{"vek::iface::vorni::IVorn", isGoneWhenAskedFor<vorni::IVorn, &vorni::IVorn::Connect>},
             Service{"vek::iface::accessori::IAccessor",
                     isGoneWhenAskedFor<accessori::IAccessor, &accessori::IAccessor::Connect>},
             Service{"vek::iface::persisti::IPersist",
                     isGoneWhenAskedFor<persisti::IPersist, &persisti::IPersist::Connect>},
         }) {
        EXPECT_TRUE(isGone()) << name;
        EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr(name))) << name;
    }
}

TEST_F(Services, OneThatTheModuleCanDoWithoutIsMissingWithoutAWord) {
    for (const auto& [name, isGone] : {
             Service{"IRux", isGoneWhenAskedFor<ruxi::IRux, &ruxi::IRux::Connect>},
             Service{"ISystemConfig",
                     isGoneWhenAskedFor<systemconfig::ISystemConfig, &systemconfig::ISystemConfig::Connect>},
             Service{"IEnginePowerControlManager",
                     isGoneWhenAskedFor<Epci::IEnginePowerControlManager,
                                        &Epci::IEnginePowerControlManager::Connect>},
             Service{"IZarp", isGoneWhenAskedFor<zarpi::IZarp, &zarpi::IZarp::Connect>},
         }) {
        EXPECT_TRUE(isGone()) << name;
        EXPECT_THAT(takeFatals(), IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace vek::test
