#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

/// A call that is waiting for its time.
class Timer {
public:
    Timer() = default;

    bool pending() const;
    /// The call will not be made. Harmless when it has been made or cancelled.
    void cancel();

private:
    friend class Timers;
    struct Call;
    std::weak_ptr<Call> call_;
};

/// Makes calls between frames, never inside the call that asked for them, and never for a dead owner.
class Timers {
public:
    Timer add(const Object* owner, std::int64_t delayMillis, bool repeats, Callback callback);
    void cancelAllOf(const Object* owner);
    /// Makes the calls that are due, earliest first. Those added meanwhile wait for the next turn.
    void run();

private:
    std::vector<Ptr<Timer::Call>> calls_;
};

/// Calls once after `seconds`. A null owner stands for the application.
Timer delayedCall(const Object* owner, double seconds, Callback callback);
/// Calls once, before the next frame.
Timer post(const Object* owner, Callback callback);
/// Calls every `seconds` until cancelled; with 0 at every turn of the loop, also while minimised.
Timer repeatedCall(const Object* owner, double seconds, Callback callback);
/// Cancels every call of an owner.
void cancelCalls(const Object* owner);

}  // namespace rt
