#pragma once

/// Active objects: named workers that run posted functions one at a time, in posting order.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "vek/reference.h"
#include "vek/trace.h"

namespace vek::iface::ao {

/// Every operation may be called from any thread. The last reference may be dropped anywhere, the object's
/// own thread included, and dropping it never blocks: what was posted still runs, then the thread ends.
class IActiveObject : public IReference {
public:
    /// Holds the object's lock, which guards `Outer` data. The lock is re-entrant. It has nothing to do with
    /// the queue: posting does not need it, and posted work runs without it.
    class scoped_lock {
    public:
        explicit scoped_lock(std::shared_ptr<IActiveObject> object) : object_(std::move(object)) {
            object_->lock();
        }
        scoped_lock(const scoped_lock&) = delete;
        scoped_lock& operator=(const scoped_lock&) = delete;
        ~scoped_lock() { unlock(); }

        void unlock() {
            if (const auto object = std::exchange(object_, nullptr)) {
                object->unlock();
            }
        }

    private:
        std::shared_ptr<IActiveObject> object_;
    };

    /// Queues `work` and returns. An exception out of it becomes a fatal entry, and the worker goes on.
    virtual void post(std::function<void()> work) = 0;
    virtual bool isObjectThread() const = 0;
    /// Gives up the held lock, however often it was taken, until `notify`. May return early: wait in a loop.
    virtual void wait(scoped_lock& held) = 0;
    virtual void notify() = 0;
    /// Whether the calling thread holds the lock.
    virtual bool isLocked() const = 0;

private:
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

class IObjectFactory : public IReference {
public:
    static std::shared_ptr<IObjectFactory> GetObjectFactory();

    virtual std::shared_ptr<IActiveObject> createActiveObject(const std::string& name) = 0;
    /// For an owner that relies on `wait` and `notify`.
    virtual std::shared_ptr<IActiveObject> createWaitableActiveObject(const std::string& name) = 0;
};

/// Thrown by `Inner::get` and `Outer::get`, after their fatal report, in place of handing out the data.
class IllegalAccess : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
/// Why the calling thread may not have the data, or nothing if it may.
const char* refusalOfObjectThread(const IActiveObject* object);
const char* refusalOfLock(const IActiveObject* object);

inline constexpr char innerGet[] = "vek::iface::ao::Inner::get";
inline constexpr char outerGet[] = "vek::iface::ao::Outer::get";

/// Writes the fatal entry of a refusal under the platform's own tag.
void reportRefusal(const char* function, const char* refused);

/// A value that is handed out only if `refusal` does not refuse the caller. A refusal is a fatal entry, under
/// the tag of the code that asks if it traces under one of its own, else under the platform's, and then an
/// `IllegalAccess`.
template <class T, const char* (*refusal)(const IActiveObject*), const char* function>
class Guarded {
public:
    explicit Guarded(std::shared_ptr<IActiveObject> object) : object_(std::move(object)), value_() {}
    Guarded(std::shared_ptr<IActiveObject> object, T value)
        : object_(std::move(object)), value_(std::move(value)) {}

    T& get() {
        if (const char* refused = refusal(object_.get())) {
#if defined(VEK_TRACE_TAG) && defined(VEK_FATAL_SEVERITY) && defined(VEK_FATAL_CODE)
            VEK_FATAL_FOR(function, "%s", refused);
#else
            reportRefusal(function, refused);
#endif
            throw IllegalAccess(refused);
        }
        return value_;
    }

private:
    std::shared_ptr<IActiveObject> object_;
    T value_;
};
}  // namespace detail

/// Data that only the active object's own thread may touch.
template <class T>
using Inner = detail::Guarded<T, detail::refusalOfObjectThread, detail::innerGet>;

/// Data that any thread may touch while it holds the active object's lock.
template <class T>
using Outer = detail::Guarded<T, detail::refusalOfLock, detail::outerGet>;

}  // namespace vek::iface::ao
