#include "simulator/responder.h"

#include <algorithm>
#include <iterator>

#include "vek/trace.h"

namespace vek::simulator {

void Responder::answer(std::string request, Answer answer) {
    VEK_TRACE_AT(3, "%s", request.c_str());
    const std::lock_guard lock(mutex_);
    const Treatment treatment = treatmentOf(request);
    received_.push_back(std::move(request));
    if (treatment == Treatment::hold) {
        held_.push_back(std::move(answer));
    } else {
        post([answer = std::move(answer), treatment] { answer(treatment); });
    }
}

void Responder::record(std::string request) {
    VEK_TRACE_AT(3, "%s", request.c_str());
    const std::lock_guard lock(mutex_);
    received_.push_back(std::move(request));
}

void Responder::post(std::function<void()> work) {
    thread_->post(std::move(work));
}

std::vector<std::string> Responder::received(std::string_view prefix) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> matching;
    std::copy_if(received_.begin(), received_.end(), std::back_inserter(matching),
                 [prefix](const std::string& request) { return request.starts_with(prefix); });
    return matching;
}

void Responder::forgetReceived() {
    const std::lock_guard lock(mutex_);
    received_.clear();
}

void Responder::treatNext(std::string prefix, Treatment treatment, int skip) {
    const std::lock_guard lock(mutex_);
    rules_.push_back({std::move(prefix), treatment, skip});
}

void Responder::setPolicy(Policy policy) {
    const std::lock_guard lock(mutex_);
    policy_ = std::move(policy);
}

bool Responder::releaseHeld() {
    const std::lock_guard lock(mutex_);
    for (Answer& held : held_) {
        post([answer = std::move(held)] { answer(Treatment::normal); });
    }
    return !std::exchange(held_, {}).empty();
}

Treatment Responder::treatmentOf(const std::string& request) {
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if (request.starts_with(rule->prefix) && rule->skip-- == 0) {
            const Treatment treatment = rule->treatment;
            rules_.erase(rule);
            return treatment;
        }
    }
    return policy_ ? policy_(request) : Treatment::normal;
}

}  // namespace vek::simulator
