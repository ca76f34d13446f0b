#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/core/Timers.h"

namespace rt {

/// Watches whether a web address answers.
class UrlMonitor : public Object {
public:
    using Listener = std::function<void(bool available)>;

    /// `listener` hears the first result and every change.
    UrlMonitor(std::string url, const Object* owner, Listener listener);

    /// Checks now and, given an interval, again and again.
    void start(double intervalSeconds = 0);
    void stop();
    bool available() const { return available_.value_or(false); }

private:
    void check();

    std::string url_;
    Listener listener_;
    std::optional<bool> available_;
    bool running_ = false;
    Timer repeat_;
};

}  // namespace rt
