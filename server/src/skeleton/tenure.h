#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace vek::dvcprx::xtms_halvo {

/// One client's time with a server. An answer belongs to the tenure in which it was asked for, and is dropped
/// once that has ended, so that it cannot reach the next client.
///
/// The callbacks of the interfaces have no argument that could name a tenure. It therefore goes with the
/// calling thread: whoever answers opens a `Scope`, and the server that is called reads `ofCaller`.
///
/// An object that holds clients until it releases them all has one tenure, which it ends then. A server whose
/// clients come and go begins the next tenure with each of them.
///
/// Copies stand for the same tenure, and may be used on different threads.
class Tenure {
public:
    /// While it exists, the calls that its thread makes are made for `tenure`.
    ///
    /// A scope follows the tenure object itself, not a copy of it: when that object begins its next tenure,
    /// or is given another, while the scope is open, the calls made from then on belong to the new one. A
    /// server that opened its scope on a copy would give a replacing client the last client's answers. The
    /// object must therefore outlive the scope, and a scope of a temporary does not build.
    class Scope {
    public:
        explicit Scope(const Tenure& tenure);
        explicit Scope(const Tenure&&) = delete;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const Tenure* const outer_;
    };

    /// That of the innermost `Scope` of this thread; outside any, one that never ends.
    static Tenure ofCaller();

    /// One that never ends.
    Tenure() = default;

    /// One that lasts until `end` or `beginNext` is called on it or on a copy.
    static Tenure begun();

    /// Ends the tenure for all its copies, and makes this object stand for a new one.
    void beginNext();
    /// Ends the tenure for all its copies, this object included, which goes on standing for it. Of a
    /// tenure that never ends, the copies made before go on.
    void end();
    bool hasEnded() const { return ended_ && *ended_; }

private:
    std::shared_ptr<std::atomic<bool>> ended_;
};

/// `work` as the task that delivers an answer: it does nothing once `tenure`, that in which the answer was
/// asked for, has ended.
template <class Work>
auto withinTenure(Tenure tenure, Work work) {
    return [tenure = std::move(tenure), work = std::move(work)] {
        if (!tenure.hasEnded()) {
            work();
        }
    };
}

}  // namespace vek::dvcprx::xtms_halvo
