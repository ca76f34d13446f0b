/*
 * Turns the stage's frame events into elapsed seconds for Main.
 */
#include "app/WorldTimer.h"

#include "app/Main.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Stage.h"

namespace app {

WorldTimer& WorldTimer::getInstance() {
    return rt::scoped<WorldTimer>();
}

void WorldTimer::start(rt::Stage& stage) {
    previous_ = now();
    stage.addEventListener(rt::Event::ENTER_FRAME, this, &WorldTimer::onFrame);
}

std::int64_t WorldTimer::now() const {
    return rt::millis();
}

void WorldTimer::onFrame() {
    if (!enabled_) return;
    // The reading moves only on frames passed on, so the first frame after a pause covers it
    // whole: from 1000 to 6000 ms gives 5.0 seconds.
    const std::int64_t previous = std::exchange(previous_, now());
    Main::onWorldTimeRunHandler(static_cast<double>(previous_ - previous) * 0.001);
}

}  // namespace app
