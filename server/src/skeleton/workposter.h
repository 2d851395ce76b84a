#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "skeleton/namespaces.h"
#include "vek/ao.h"

namespace vek::dvcprx::xtms_halvo {

/// Gives an object that does its work on an active object, which it may share with others, one way to post
/// that work. For the objects whose work is not an event of `ActiveServer::schedule`: those that are not
/// servers of their own, and the state machines, which trace their calls in their own words.
///
/// `Owner` derives from `WorkPoster<Owner>` and from `std::enable_shared_from_this<Owner>`, and befriends
/// this class. It keeps its active object in `activeObject_` and, if it has data that only that thread may
/// touch, `ao::Inner<InnerData> inner_`.
template <class Owner>
class WorkPoster {
protected:
    ~WorkPoster() = default;

    /// Posts `work`, which keeps the owner alive until it has run. It is given the owner's `InnerData` if it
    /// takes them.
    template <class Work>
    void post(Work work) {
        owner().activeObject_->post(
            [self = owner().shared_from_this(), work = std::move(work)] { run(*self, work); });
    }

    /// As `post`, but on the active object's own thread `work` runs at once.
    template <class Work>
    void dispatch(Work work) {
        if (owner().activeObject_->isObjectThread()) {
            run(owner(), work);
        } else {
            post(std::move(work));
        }
    }

private:
    Owner& owner() { return static_cast<Owner&>(*this); }

    template <class Work>
    static void run(Owner& owner, const Work& work) {
        if constexpr (std::is_invocable_v<const Work&>) {
            work();
        } else {
            work(owner.inner_.get());
        }
    }
};

}  // namespace vek::dvcprx::xtms_halvo
