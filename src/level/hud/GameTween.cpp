/*
 * Advances stepped animations by the seconds passed in with a tick. Ended runs are only marked,
 * and the next tick sweeps them out, so an update may start or end runs while the list is being
 * walked.
 */
#include "level/hud/GameTween.h"

#include "runtime/core/Scope.h"

namespace level {

GameTween& GameTween::Instance() {
    return rt::scoped<GameTween>();
}

void GameTween::RunAnimation(const void* target, double duration, double interval, Update update) {
    Run run{target, duration, interval, std::move(update), duration};
    run.update(0, run.record);
    runs_.push_back(std::move(run));
}

void GameTween::Kill(const void* target) {
    for (Run& run : runs_) {
        if (!run.over && run.target == target) finish(run);
    }
}

void GameTween::onWorldTimerRunHandler(double seconds) {
    for (Run& run : runs_) {
        if (run.over) continue;
        run.left -= seconds;
        run.waited += seconds;
        if (run.left < 0) {
            finish(run);
        } else if (run.waited > run.interval) {
            // The remainder carries over: with an interval of 0.05 and ticks of 0.03, the second
            // tick updates and keeps 0.01.
            run.waited -= run.interval;
            run.update((run.duration - run.left) / run.duration, run.record);
        }
    }
    runs_.remove_if([](const Run& run) { return run.over; });
}

void GameTween::finish(Run& run) {
    // Marked first, so a `Kill` from within the last update cannot finish the run twice.
    run.over = true;
    run.update(1, run.record);
}

}  // namespace level
