/*
 * Keeps waiting calls in a list and makes the due ones when `run` is called. A `Timer` refers to
 * its call only weakly; cancelling sets a flag, and a later `run` drops the entry.
 */
#include "runtime/core/Timers.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"

namespace rt {
namespace {

std::int64_t toMillis(double seconds) {
    constexpr double kLongest = 1e12;
    // Negative and NaN delays become 0, and the cap keeps the product within 64 bits; 0.0166 s
    // gives 17 ms.
    return seconds > 0 ? std::llround(std::min(seconds, kLongest) * 1000) : 0;
}

}  // namespace

struct Timer::Call {
    Watch owner;
    std::int64_t due;
    std::int64_t period;
    bool repeats;
    Callback callback;
    bool over = false;

    bool pending() const { return !over && !owner.expired(); }
};

bool Timer::pending() const {
    const auto call = call_.lock();
    return call && call->pending();
}

void Timer::cancel() {
    if (const auto call = call_.lock()) call->over = true;
}

Timer Timers::add(const Object* owner, std::int64_t delayMillis, bool repeats, Callback callback) {
    Timer timer;
    if (!callback) return timer;
    timer.call_ = calls_.emplace_back(make<Timer::Call>(Timer::Call{
        Watch(owner), millis() + delayMillis, delayMillis, repeats, guard(owner, std::move(callback))}));
    return timer;
}

void Timers::cancelAllOf(const Object* owner) {
    for (const auto& call : calls_) {
        // Without the test for null, a null owner would match calls that have no living owner.
        if (owner && call->owner.object() == owner) call->over = true;
    }
}

void Timers::run() {
    const std::int64_t now = millis();
    std::vector<Ptr<Timer::Call>> due;
    // Holds dropped calls until the end, since destroying a callback may run code that changes
    // `calls_` during the erase.
    std::vector<Ptr<Timer::Call>> released;
    std::erase_if(calls_, [&](const auto& call) {
        if (!call->pending()) released.push_back(call);
        if (call->pending() && call->due <= now) due.push_back(call);
        return !call->pending();
    });
    std::ranges::stable_sort(due, {}, &Timer::Call::due);
    for (const auto& call : due) {
        // A callback made earlier in this turn may have cancelled this one or ended its owner.
        if (!call->pending()) continue;
        call->over = !call->repeats;
        // Set before the callback, so that a cancel from inside it holds. Missed turns are not
        // made up: with a period of 100, a call due at 1000 but made at 1130 is next due at 1230.
        call->due = now + call->period;
        call->callback();
    }
}

Timer delayedCall(const Object* owner, double seconds, Callback callback) {
    return scoped<Timers>().add(owner, toMillis(seconds), false, std::move(callback));
}

Timer post(const Object* owner, Callback callback) {
    return delayedCall(owner, 0, std::move(callback));
}

Timer repeatedCall(const Object* owner, double seconds, Callback callback) {
    return scoped<Timers>().add(owner, toMillis(seconds), true, std::move(callback));
}

void cancelCalls(const Object* owner) {
    scoped<Timers>().cancelAllOf(owner);
}

}  // namespace rt
