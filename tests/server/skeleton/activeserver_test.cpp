#include <thread>
#include <type_traits>

#include <boost/assert.hpp>

#include "skeleton/activeserver.h"
#include "tests/support/controllertest.h"

namespace vek::test {

struct EchoClient : Calls {
    void echoed(int number) { add("echoed", number); }
};

class EchoServer final : public ActiveServer<EchoServer> {
public:
    using ActiveServer::ActiveServer;

    void registerClient(std::shared_ptr<EchoClient> client) {
        schedule([this, client] { inner_.get().client = client; });
    }
    static constexpr int echoLine = __LINE__ + 1;
    void echo(int number) { toClient(&EchoClient::echoed, number); }
    void neverExpected() { illegalEvent(); }
    using ActiveServer::beginNextTenure;

    std::function<void(int)> echoOfArgument() { return bindWeakly(&EchoServer::echo); }
    std::function<void(int)> echoOfSeven() { return bindWeakly(&EchoServer::echo, 7); }

private:
    friend ActiveServer;

    struct InnerData {
        std::shared_ptr<EchoClient> client;
    };

    auto client() { return inner_.get().client; }

    ao::Inner<InnerData> inner_{activeObject()};
};

namespace {

class Skeleton : public ControllerTest {
protected:
    std::shared_ptr<EchoServer> server = EchoServer::create();
    std::shared_ptr<EchoClient> client = std::make_shared<EchoClient>();
};

TEST_F(Skeleton, TracesAnEventUnderItsQualifiedNameFromWhereItIsPosted) {
    server->echo(1);

    const auto entries = takeEntries(trace::Entry::Kind::trace);
    const auto says = [](const char* text) {
        return testing::AllOf(testing::Field(&trace::Entry::text, text),
                              testing::Field(&trace::Entry::function, "vek::test::EchoServer::echo"),
                              testing::Field(&trace::Entry::file, "activeserver_test.cpp"),
                              testing::Field(&trace::Entry::line, EchoServer::echoLine));
    };
    EXPECT_THAT(entries, ElementsAre(says("Received event \"vek::test::EchoServer::echo\"."),
                                     says("Processing event \"vek::test::EchoServer::echo\"."),
                                     says("Processed event \"vek::test::EchoServer::echo\".")));
}

TEST_F(Skeleton, PostedEventsOutliveTheLastOutsideReference) {
    EXPECT_THAT(platform::activeObjectNames(), Contains("EchoServer"));
    server->echo(1);  // Dropped: there is no client yet.
    server->registerClient(client);
    server->echo(2);
    server.reset();

    EXPECT_THAT(client->take(), ElementsAre("echoed 2"));
    EXPECT_THAT(platform::activeObjectNames(), Not(Contains("EchoServer")));
}

TEST_F(Skeleton, AWeakCallbackWorksOnlyWhileTheServerExists) {
    server->registerClient(client);
    const auto echoOfArgument = server->echoOfArgument();
    echoOfArgument(3);
    server->echoOfSeven()(3);
    server.reset();
    EXPECT_THAT(client->take(), ElementsAre("echoed 3", "echoed 7"));

    echoOfArgument(4);
    EXPECT_THAT(client->take(), IsEmpty());
}

TEST(Tenure, HoldsOnTheThreadOfItsScopeUntilTheScopeEndsAndThenTheEnclosingOneHoldsAgain) {
    Tenure outer;
    Tenure inner;
    outer.beginNext();
    inner.beginNext();
    const Tenure::Scope outerScope(outer);
    {
        const Tenure::Scope innerScope(inner);
        const Tenure ofInner = Tenure::ofCaller();
        inner.beginNext();
        EXPECT_TRUE(ofInner.hasEnded());
    }
    const Tenure ofOuter = Tenure::ofCaller();
    Tenure ofAnotherThread;
    std::thread([&] { ofAnotherThread = Tenure::ofCaller(); }).join();
    outer.beginNext();
    EXPECT_TRUE(ofOuter.hasEnded());
    EXPECT_FALSE(ofAnotherThread.hasEnded());
}

// A scope refers to the tenure object that it is opened on, so it cannot be opened on a temporary.
static_assert(std::is_constructible_v<Tenure::Scope, Tenure&>);
static_assert(std::is_constructible_v<Tenure::Scope, const Tenure&>);
static_assert(!std::is_constructible_v<Tenure::Scope, Tenure>);
static_assert(!std::is_constructible_v<Tenure::Scope, const Tenure>);

TEST(Tenure, AScopeFollowsItsObjectToTheNextTenureAndToAnotherThatItIsGiven) {
    Tenure tenure = Tenure::begun();
    const Tenure::Scope scope(tenure);
    const Tenure first = Tenure::ofCaller();

    tenure.beginNext();
    EXPECT_TRUE(first.hasEnded());
    EXPECT_FALSE(Tenure::ofCaller().hasEnded());

    Tenure another = Tenure::begun();
    tenure = another;
    another.end();
    EXPECT_TRUE(Tenure::ofCaller().hasEnded());
}

TEST(Tenure, AnEndedOneHasEndedForEveryCopyUntilTheNextBegins) {
    Tenure tenure = Tenure::begun();
    const Tenure copy = tenure;
    EXPECT_FALSE(copy.hasEnded());

    tenure.end();
    EXPECT_TRUE(tenure.hasEnded());
    EXPECT_TRUE(copy.hasEnded());

    tenure.beginNext();
    EXPECT_FALSE(tenure.hasEnded());
    EXPECT_TRUE(copy.hasEnded());
}

TEST_F(Skeleton, ItsTenuresAreForItsOwnThreadOnly) {
    EXPECT_THROW(server->beginNextTenure(), ao::IllegalAccess);
    EXPECT_THAT(takeFatals(), ElementsAre("Illegal access: active object thread required"));
}

TEST_F(Skeleton, AnIllegalEventIsReportedAndNotPosted) {
    server->neverExpected();

    EXPECT_THAT(takeFatals(), ElementsAre("Illegal event."));
    EXPECT_THAT(takeTraces(), IsEmpty());
}

TEST_F(Skeleton, AFailedBoostAssertionBecomesAFatalEntry) {
    BOOST_ASSERT_MSG(server == nullptr, "still there");

    const auto entries = takeEntries(trace::Entry::Kind::fatal);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].tag, "BOOST");
    EXPECT_EQ(entries[0].text, "assertion (server == nullptr) failed: still there");
}

}  // namespace
}  // namespace vek::test
