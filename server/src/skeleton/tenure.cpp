#include "skeleton/tenure.h"

#include <utility>

namespace vek::dvcprx::xtms_halvo {
namespace {

// A plain pointer: a thread-local object with a destructor would keep the library from unloading. It lies
// in the threads' static storage, since the sanitizers of g++ 12 misread the bounds of a loaded library's
// dynamic storage, and now and then crash on them.
[[gnu::tls_model("initial-exec")]] thread_local const Tenure* tenureOfThisThread = nullptr;

}  // namespace

Tenure::Scope::Scope(const Tenure& tenure) : outer_(std::exchange(tenureOfThisThread, &tenure)) {}

Tenure::Scope::~Scope() {
    tenureOfThisThread = outer_;
}

Tenure Tenure::ofCaller() {
    return tenureOfThisThread != nullptr ? *tenureOfThisThread : Tenure();
}

Tenure Tenure::begun() {
    Tenure tenure;
    tenure.beginNext();
    return tenure;
}

void Tenure::beginNext() {
    if (const auto earlier = std::exchange(ended_, std::make_shared<std::atomic<bool>>(false))) {
        *earlier = true;
    }
}

void Tenure::end() {
    if (!ended_) {
        ended_ = std::make_shared<std::atomic<bool>>();
    }
    *ended_ = true;
}

}  // namespace vek::dvcprx::xtms_halvo
