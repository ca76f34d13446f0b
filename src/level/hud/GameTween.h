#pragma once

#include <functional>
#include <list>

#include "toolkit/panel/ITimer.h"

namespace level {

/// Runs stepped animations, such as a shake. They advance only while a level is ticked.
class GameTween : public toolkit::ITimer {
public:
    /// What a run remembers between its updates.
    struct Record {
        int sign = 0;
    };
    /// `t` goes from 0 to 1.
    using Update = std::function<void(double t, Record& record)>;

    static GameTween& Instance();

    /// Updates at once, then at most once an interval and once a tick, and last with t = 1.
    void RunAnimation(const void* target, double duration, double interval, Update update);
    /// Brings the runs of a target, which may be null, to their end.
    void Kill(const void* target);
    void onWorldTimerRunHandler(double seconds) override;

private:
    struct Run {
        const void* target;
        double duration;
        double interval;
        Update update;
        double left;
        double waited = 0;
        Record record = {};
        bool over = false;
    };

    static void finish(Run& run);

    std::list<Run> runs_;  // an update may start or end runs
};

}  // namespace level
