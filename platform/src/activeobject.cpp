#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

#include "immortal.h"
#include "vek/ao.h"
#include "vek/platform/services.h"
#include "vek/platform/workers.h"
#include "vek/trace.h"

namespace vek::iface::ao {
namespace {

using platform::immortal;
using Work = std::function<void()>;

/// The queue of one active object. The thread shares it with the object, so that either may end first.
class Worker {
public:
    explicit Worker(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void post(Work work);
    /// Refuses further work; `run` returns once the queue is empty.
    void close();
    void run();

private:
    void wake(std::unique_lock<std::mutex>& lock);
    void carryOut(Work& work) const;

    const std::string name_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<Work> queue_;
    bool busy_ = false;
    bool closed_ = false;
};

thread_local const Worker* workerOfThisThread = nullptr;

/// Owns the threads and counts the busy workers. A worker hands work on before it comes to rest, so the count
/// reaches zero only when nothing is under way anywhere.
class Workers {
public:
    std::shared_ptr<Worker> start(const std::string& name) {
        auto worker = std::make_shared<Worker>(name);
        const std::lock_guard lock(mutex_);
        threads_.emplace(worker, std::thread([this, worker] {
                             worker->run();
                             retire(worker);
                         }));
        return worker;
    }

    void becameBusy() { ++busy_; }

    void becameIdle() {
        if (--busy_ == 0) {
            const std::lock_guard lock(mutex_);
            idle_.notify_all();
        }
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return busy_ == 0; });
        joinRetired(lock, {});
    }

    std::vector<std::shared_ptr<Worker>> all() {
        const std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<Worker>> workers;
        workers.reserve(threads_.size());
        for (const auto& entry : threads_) {
            workers.push_back(entry.first);
        }
        return workers;
    }

private:
    // A thread cannot join itself: each one that ends joins the one that ended before it.
    void retire(const std::shared_ptr<Worker>& worker) {
        std::unique_lock lock(mutex_);
        joinRetired(lock, std::move(threads_.extract(worker).mapped()));
        becameIdle();
    }

    void joinRetired(std::unique_lock<std::mutex>& lock, std::thread successor) {
        std::thread ended = std::exchange(retired_, std::move(successor));
        lock.unlock();
        if (ended.joinable()) {
            ended.join();
        }
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::atomic<int> busy_{0};
    std::map<std::shared_ptr<Worker>, std::thread> threads_;
    std::thread retired_;
};

void Worker::post(Work work) {
    std::unique_lock lock(mutex_);
    if (!closed_) {
        queue_.push_back(std::move(work));
        wake(lock);
    }
}

void Worker::close() {
    std::unique_lock lock(mutex_);
    if (!std::exchange(closed_, true)) {
        wake(lock);
    }
}

void Worker::wake(std::unique_lock<std::mutex>& lock) {
    if (!std::exchange(busy_, true)) {
        immortal<Workers>().becameBusy();
        lock.unlock();
        woken_.notify_one();
    }
}

void Worker::run() {
    constexpr std::size_t longestThreadName = 15;
    pthread_setname_np(pthread_self(), name_.substr(0, longestThreadName).c_str());
    workerOfThisThread = this;

    std::vector<Work> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        woken_.wait(lock, [this] { return busy_; });
        while (!queue_.empty()) {
            batch.swap(queue_);
            lock.unlock();
            for (Work& work : batch) {
                carryOut(work);
            }
            batch.clear();
            lock.lock();
        }
        if (closed_) {
            return;  // Still counted as busy, until the thread is retired.
        }
        busy_ = false;
        immortal<Workers>().becameIdle();
    }
}

void Worker::carryOut(Work& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        VEK_FATAL("Exception in active object \"%s\": %s", name_.c_str(), error.what());
    } catch (...) {
        VEK_FATAL("Exception in active object \"%s\"", name_.c_str());
    }
    work = nullptr;  // Lets go of what it holds before the next one runs.
}

class ActiveObject final : public IActiveObject {
public:
    explicit ActiveObject(const std::string& name) : worker_(immortal<Workers>().start(name)) {}
    ~ActiveObject() override { worker_->close(); }

    void post(Work work) override { worker_->post(std::move(work)); }
    bool isObjectThread() const override { return workerOfThisThread == worker_.get(); }
    void notify() override { notified_.notify_all(); }
    bool isLocked() const override { return owner_ == std::this_thread::get_id(); }

    void wait(scoped_lock& /*held*/) override {
        if (const char* refused = detail::refusalOfLock(this)) {
            detail::reportRefusal(detail::outerGet, refused);
            throw IllegalAccess(refused);
        }
        const int depth = std::exchange(depth_, 0);
        owner_ = std::thread::id();
        std::unique_lock lock(mutex_, std::adopt_lock);
        notified_.wait(lock);  // NOLINT(bugprone-spuriously-wake-up-functions): the caller loops.
        lock.release();
        owner_ = std::this_thread::get_id();
        depth_ = depth;
    }

private:
    void lock() override {
        if (!isLocked()) {
            mutex_.lock();
            owner_ = std::this_thread::get_id();
        }
        ++depth_;
    }

    void unlock() override {
        if (--depth_ == 0) {
            owner_ = std::thread::id();
            mutex_.unlock();
        }
    }

    const std::shared_ptr<Worker> worker_;
    std::mutex mutex_;
    std::condition_variable notified_;
    std::atomic<std::thread::id> owner_;
    int depth_ = 0;
};

class ObjectFactory final : public IObjectFactory {
public:
    std::shared_ptr<IActiveObject> createActiveObject(const std::string& name) override {
        return std::make_shared<ActiveObject>(name);
    }
    std::shared_ptr<IActiveObject> createWaitableActiveObject(const std::string& name) override {
        return createActiveObject(name);
    }
};

}  // namespace

std::shared_ptr<IObjectFactory> IObjectFactory::GetObjectFactory() {
    if (auto factory = platform::installed<IObjectFactory>()) {
        return factory;
    }
    return {std::shared_ptr<void>(), &immortal<ObjectFactory>()};
}

void detail::reportRefusal(const char* function, const char* refused) {
    VEK_FATAL_FOR(function, "%s", refused);
}

const char* detail::refusalOfObjectThread(const IActiveObject* object) {
    if (object == nullptr) {
        return "The inner data is not associated with an active object.";
    }
    return object->isObjectThread() ? nullptr : "Illegal access: active object thread required";
}

const char* detail::refusalOfLock(const IActiveObject* object) {
    if (object == nullptr) {
        return "The outer data is not associated with an active object.";
    }
    return object->isLocked() ? nullptr : "The active object must be locked to access its outer data.";
}

}  // namespace vek::iface::ao

namespace vek::platform {

using iface::ao::Workers;

void waitUntilIdle() {
    immortal<Workers>().waitUntilIdle();
}

void stopActiveObjects() {
    waitUntilIdle();
    for (const auto& worker : immortal<Workers>().all()) {
        worker->close();
    }
    waitUntilIdle();
}

std::vector<std::string> activeObjectNames() {
    std::vector<std::string> names;
    for (const auto& worker : immortal<Workers>().all()) {
        names.push_back(worker->name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vek::platform
