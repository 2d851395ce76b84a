#include <future>
#include <numeric>
#include <thread>

#include "tests/support/controllertest.h"

namespace vek::test {
namespace {

using Lock = ao::IActiveObject::scoped_lock;

class ActiveObject : public ControllerTest {
protected:
    std::shared_ptr<ao::IActiveObject> object =
        ao::IObjectFactory::GetObjectFactory()->createActiveObject("Worker");
};

TEST_F(ActiveObject, RunsWorkInOrderOnItsOwnThreadWhileAnotherHoldsTheLock) {
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> done;

    const Lock lock(object);
    for (const int number : expected) {
        object->post([&, number] { done.push_back(object->isObjectThread() ? number : -1); });
    }
    settle();

    EXPECT_EQ(done, expected);
    EXPECT_FALSE(object->isObjectThread());
}

TEST_F(ActiveObject, GoesOnAfterAnException) {
    bool wentOn = false;
    object->post([] { throw std::runtime_error("out of paper"); });
    object->post([&] { wentOn = true; });

    EXPECT_THAT(takeFatals(), ElementsAre("Exception in active object \"Worker\": out of paper"));
    EXPECT_TRUE(wentOn);
}

TEST_F(ActiveObject, EndsItsThreadWhenItsLastReferenceIsDroppedThere) {
    std::promise<void> released;
    bool ranTheRest = false;
    object->post([&, last = object] { released.get_future().wait(); });
    object->post([&] { ranTheRest = true; });
    object.reset();
    EXPECT_THAT(platform::activeObjectNames(), Contains("Worker"));

    released.set_value();
    settle();

    EXPECT_TRUE(ranTheRest);
    EXPECT_THAT(platform::activeObjectNames(), Not(Contains("Worker")));
}

TEST_F(ActiveObject, StoppingFinishesWhatWasPostedAndDropsTheRest) {
    int runs = 0;
    object->post([&] { object->post([&] { ++runs; }); });
    platform::stopActiveObjects();
    object->post([&] { ++runs; });
    settle();

    EXPECT_EQ(runs, 1);
    EXPECT_THAT(platform::activeObjectNames(), IsEmpty());
}

TEST_F(ActiveObject, WaitingGivesUpAReentrantLockAndTakesItBack) {
    ao::Outer<bool> done(object, false);
    Lock outer(object);
    Lock inner(object);
    EXPECT_FALSE(std::async(std::launch::async, [&] { return object->isLocked(); }).get());

    object->post([&] {
        const Lock lock(object);
        done.get() = true;
        object->notify();
    });
    while (!done.get()) {
        object->wait(inner);
    }

    inner.unlock();
    EXPECT_TRUE(object->isLocked());
    outer.unlock();
    EXPECT_FALSE(object->isLocked());
    settle();
}

TEST_F(ActiveObject, GuardedDataIsNotHandedToTheWrongCaller) {
    EXPECT_THROW(ao::Inner<int>(object).get(), ao::IllegalAccess);
    EXPECT_THROW(ao::Inner<int>(nullptr).get(), ao::IllegalAccess);
    EXPECT_THROW(ao::Outer<int>(object).get(), ao::IllegalAccess);
    EXPECT_THROW(ao::Outer<int>(nullptr).get(), ao::IllegalAccess);

    EXPECT_THAT(takeFatals(), ElementsAre("Illegal access: active object thread required",
                                          "The inner data is not associated with an active object.",
                                          "The active object must be locked to access its outer data.",
                                          "The outer data is not associated with an active object."));
}

}  // namespace
}  // namespace vek::test
