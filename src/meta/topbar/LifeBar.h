#pragma once

#include "meta/topbar/CounterBar.h"

namespace meta {

/// The lives counter, and the clock that recovers lives. Its plus button opens the lives window.
class LifeBar : public CounterBar {
public:
    LifeBar();

    /// Counts a frame down the player's countdown, and adds a life when that has run out.
    void onWorldTimerRunHandler(double seconds);

private:
    void update();
    void countDown(double seconds);

    /// The frame time collected towards the next whole second.
    double fraction_ = 0;
};

}  // namespace meta
