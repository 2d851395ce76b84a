#include "skeleton/statemachine.h"
#include "tests/support/controllertest.h"

namespace vek::test {
namespace {

using namespace machine;

VEK_REGION(Door, "door_state", init, shut, open)
VEK_REGION(Lamp, "lamp_state", init, off, powered)
VEK_REGION(Glow, "glow_state", undefined, dim, fetching_bulb, bright)

/// A machine whose tables the test writes.
class Rig final : public StateMachine {
public:
    using Table = std::function<Steps(Rig&)>;

    static std::shared_ptr<Rig> create(Table steps = [](Rig&) { return Steps(); }) {
        nextTable = std::move(steps);
        return start<Rig>();
    }

    explicit Rig(std::shared_ptr<ao::IActiveObject> activeObject)
        : StateMachine(std::move(activeObject),
                       {{Door::init}, {Lamp::init}, {Glow::undefined, Lamp::powered}}) {}

    void pushButton(Transitions transitions) { implemented("rig::", std::move(transitions)); }
    void knock() { ignored("rig::"); }
    void breakIn() { neverExpected("rig::"); }
    int count(const Transition& call, const Transition& reply) {
        return implementedWithResult("rig::", call, number, reply);
    }

    int number = 0;
    std::shared_ptr<int> bulb;

private:
    Steps steps() override { return table_(*this); }

    static inline Table nextTable;
    const Table table_ = std::exchange(nextTable, nullptr);
};

class Machine : public ControllerTest {
protected:
    /// Traces and fatal entries in the order written, the latter marked with "!".
    Machine() {
        trace::setObserver([this](const trace::Entry& entry) {
            texts.add((entry.kind == trace::Entry::Kind::fatal ? "!" : "") + entry.text);
        });
    }
    ~Machine() override { trace::setObserver({}); }

    /// Brings the machine into a state, and forgets the texts so far.
    void put(Rig& rig, State state) {
        rig.pushButton({{Guard(), to(state)}});
        texts.take();
    }

    static Steps fetchBulb(Rig& rig, std::function<std::shared_ptr<int>()> shop) {
        const auto fetch = used("shop::", "fetch_bulb", std::move(shop));
        return {
            {in(Glow::dim), fetch, to(Glow::fetching_bulb),
             reply({assign("this.bulb := return_value", rig.bulb, fetch.returnValue())}, to(Glow::bright))}};
    }

    Calls texts;
};

TEST_F(Machine, TransitionsOfOneSilentEventFireTogetherAndWhatTheyEnableFiresLater) {
    Rig::create([](Rig& rig) -> Steps {
        const Trigger event = silent("::::silent");
        return {
            {in(Door::shut, [&rig] { return rig.number == 3; }), event, to(Door::open)},
            {in(Door::init), event, to(Door::shut)},
            {in(Lamp::off), silent("::::switch_on"), to(Glow::dim)},
            {in(Lamp::init), event, {assign("this.number := 3", rig.number, 3)}, to(Lamp::off)},
        };
    });

    EXPECT_THAT(
        texts.take(),
        ElementsAre(
            R"(PELK: Processing silent event "::::silent".)",
            R"(PELK: Processed silent event "::::silent", door_state:='shut', lamp_state:='off'.)",
            R"(PELK: Processing silent event "::::switch_on".)",
            R"(PELK: Processed silent event "::::switch_on", lamp_state:='powered', glow_state:='dim'.)",
            R"(PELK: Processing silent event "::::silent".)",
            R"(PELK: Processed silent event "::::silent", door_state:='open'.)"));
}

TEST_F(Machine, ACallIsFollowedByTheUsedMethodThatItEnablesAndByItsReply) {
    const auto rig = Rig::create([this](Rig& self) {
        return fetchBulb(self, [this] {
            texts.add("the peer is called");
            return std::make_shared<int>(60);
        });
    });
    rig->pushButton({{in(Lamp::off), to(Lamp::init)}, {in(Lamp::init), to(Glow::dim)}});

    EXPECT_THAT(
        texts.take(),
        ElementsAre(
            R"(PELK: Received call of implemented method "rig::push_button".)",
            R"(PELK: Processing call of implemented method "rig::push_button".)",
            R"(PELK: Processed call of implemented method "rig::push_button", lamp_state:='powered', glow_state:='dim'.)",
            R"(PELK: Processing call of used method "shop::fetch_bulb".)", "the peer is called",
            R"(PELK: Processed call of used method "shop::fetch_bulb", glow_state:='fetching_bulb'.)",
            R"(PELK: Processing reply of used method "shop::fetch_bulb".)",
            R"(PELK: Processed reply of used method "shop::fetch_bulb", glow_state:='bright'.)"));
    EXPECT_THAT(rig->bulb, testing::Pointee(60));
    EXPECT_EQ(rig->bulb.use_count(), 1) << "Only the attribute keeps the result";
}

TEST_F(Machine, AnEmptyPointerIsAnIllegalReplyAndTheMachineKeepsWaiting) {
    trace::setLevel(0);
    const auto rig = Rig::create([](Rig& self) { return fetchBulb(self, [] { return nullptr; }); });
    rig->pushButton({{in(Lamp::init), to(Glow::dim)}});
    rig->pushButton({stayIn(Glow::fetching_bulb)});

    // With tracing off, the report shows everything that has changed.
    EXPECT_THAT(texts.take(), ElementsAre(R"(!PELK: Illegal reply of used method "shop::fetch_bulb")"
                                          ", lamp_state:='powered', glow_state:='fetching_bulb'."));
}

TEST_F(Machine, AnIllegalCallIsReportedBeforeItsTracesAndAnUnexpectedOneBetweenThem) {
    const auto rig = Rig::create();
    put(*rig, Glow::dim);
    put(*rig, Lamp::off);  // The nested region keeps its number, but is in no state.

    rig->pushButton({{in(Glow::dim), {assign("this.number := 1", rig->number, 1)}, to(Door::open)}});
    EXPECT_THAT(texts.take(),
                ElementsAre(R"(PELK: Received call of implemented method "rig::push_button".)",
                            R"(!PELK: Illegal call of implemented method "rig::push_button".)",
                            R"(PELK: Processing call of implemented method "rig::push_button".)",
                            R"(PELK: Processed call of implemented method "rig::push_button".)"));
    EXPECT_EQ(rig->number, 0);

    rig->breakIn();
    EXPECT_THAT(texts.take(), ElementsAre(R"(PELK: Received call of implemented method "rig::break_in".)",
                                          R"(PELK: Processing call of implemented method "rig::break_in".)",
                                          R"(!PELK: Illegal call of implemented method "rig::break_in".)",
                                          R"(PELK: Processed call of implemented method "rig::break_in".)"));

    rig->knock();
    EXPECT_THAT(texts.take(), testing::AllOf(testing::SizeIs(3), Not(Contains(HasSubstr("!")))));
}

TEST_F(Machine, AssertionsFindATransitionThatAnotherHasUndone) {
    trace::setLevel(0);
    const auto rig = Rig::create();
    rig->pushButton({
        {in(Door::init), {assign("this.number  := 1", rig->number, 1)}, to(Door::open)},
        {in(Door::init), {assign("this.number := 2", rig->number, 2)}, to(Door::shut)},
        {in(Lamp::init), {assignNew("this.bulb := new", rig->bulb, [] { return nullptr; })}, to(Lamp::off)},
    });

    EXPECT_THAT(
        texts.take(),
        ElementsAre(
            R"(!PELK: Failing assert "this.number  := 1" in call of implemented method "rig::push_button")"
            ", door_state:='shut', lamp_state:='off'.",
            R"(!PELK: Illegal call of implemented method "rig::push_button".)",
            R"(!PELK: Failing assert "this.bulb := new" in call of implemented method "rig::push_button".)"));
}

TEST_F(Machine, AStateOutsideItsRegionIsReportedAndHasNoName) {
    const auto rig = Rig::create();
    rig->pushButton({{in(Door::init), to(static_cast<Door>(3))}});

    EXPECT_THAT(
        texts.take(),
        ElementsAre(HasSubstr("Received"), HasSubstr("Processing"), "!PELK: Undefined enum value 3.",
                    R"(PELK: Processed call of implemented method "rig::push_button", door_state:=.)"));
}

TEST_F(Machine, ARejectedCallWithAResultStillReturns) {
    trace::setLevel(0);
    const auto rig = Rig::create();

    EXPECT_EQ(rig->count({in(Door::shut), {assign("this.number := 7", rig->number, 7)}, to(Door::open)},
                         {in(Door::open), to(Door::shut)}),
              0);
    EXPECT_THAT(texts.take(), ElementsAre(R"(!PELK: Illegal call of implemented method "rig::count".)",
                                          R"(!PELK: Illegal reply of implemented method "rig::count".)"));
}

}  // namespace
}  // namespace vek::test
