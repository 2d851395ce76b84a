#include <algorithm>
#include <thread>

#include "engine/imfpserver.h"
#include "tests/support/controllertest.h"
#include "tests/support/threadshortage.h"

namespace vek::test {
namespace {

struct Product {
    std::function<std::shared_ptr<void>(mfpi::IMfpServer&)> make;
    std::string activeObject;
    std::string method;
    std::string creatingState;
};

const Product products[] = {
    {&mfpi::IMfpServer::newEngineServer, "EngineServer", "new_engine_server", "creating_engine_server"},
    {&mfpi::IMfpServer::newAutoGradationAdjustmentServer, "AutoGradationAdjustmentServer",
     "new_auto_gradation_adjustment_server", "creating_aga_server"},
    {&mfpi::IMfpServer::newKselServer, "KselServer", "new_ksel_server", "creating_ksel_server"},
    {&mfpi::IMfpServer::newManualShadingCorrectionServer, "ManualShadingCorrectionServer",
     "new_manual_shading_correction_server", "creating_msc_server"},
};

class Factory : public ControllerTest {
protected:
    static std::ptrdiff_t threadsNamed(const std::string& name) {
        settle();
        const auto names = platform::activeObjectNames();
        return std::count(names.begin(), names.end(), name);
    }

    std::shared_ptr<mfpi::IMfpServer> factory = mfpi::IMfpServer::Connect();
};

TEST_F(Factory, MakesEachKindOfServerAndKeepsNone) {
    for (const Product& product : products) {
        SCOPED_TRACE(product.method);
        auto server = product.make(*factory);

        const std::string method = " of implemented method \"mfpi::mfp_server::" + product.method + '"';
        EXPECT_THAT(takeTraces(),
                    ElementsAre("PELK: Received call" + method + ".", "PELK: Processing call" + method + ".",
                                "PELK: Processed call" + method + ", state:='" + product.creatingState + "'.",
                                "PELK: Processing reply" + method + ".",
                                "PELK: Processed reply" + method + ", state:='idle'."));
        EXPECT_EQ(threadsNamed(product.activeObject), 1);
        server.reset();
        EXPECT_EQ(threadsNamed(product.activeObject), 0);
    }
}

TEST_F(Factory, EachRequesterHasItsOwnAndTheServerOutlivesIt) {
    auto other = mfpi::IMfpServer::Connect();
    EXPECT_EQ(threadsNamed("MfpServer"), 2);

    const auto server = other->newEngineServer();
    other.reset();
    EXPECT_EQ(threadsNamed("MfpServer"), 1);
    EXPECT_EQ(threadsNamed("EngineServer"), 1);
}

TEST_F(Factory, CallersOnSeveralThreadsEachGetAServerOfTheirOwn) {
    std::vector<std::shared_ptr<mfpi::IEngineServer>> servers(8);
    std::vector<std::jthread> callers;
    callers.reserve(servers.size());
    for (auto& server : servers) {
        callers.emplace_back([&] { server = factory->newEngineServer(); });
    }
    callers.clear();

    EXPECT_EQ(threadsNamed("EngineServer"), 8);
}

TEST_F(Factory, ACreationThatThrowsWakesTheCallerWithNothing) {
    {
        const ThreadShortage shortage("EngineServer");
        EXPECT_EQ(factory->newEngineServer(), nullptr);
        EXPECT_THAT(takeFatals(), ElementsAre(HasSubstr("out of threads")));
    }
    EXPECT_NE(factory->newEngineServer(), nullptr);
}

}  // namespace
}  // namespace vek::test
