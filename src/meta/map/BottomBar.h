#pragma once

#include "runtime/display/Sprite.h"

namespace meta {

/// The holder of the level map, which the map layer takes away while a level runs.
class BottomBar : public rt::Sprite {
public:
    static BottomBar& getInstance();

    /// Builds the map and shows it.
    void setData(bool isFirstLogin = true);
    /// Fills the slot of the lottery button, which lies over the map until `GC`.
    void setLotteryButton(rt::Ptr<rt::Node> button);
    /// Takes the map off, and releases the lottery button.
    void GC();
    void onWorldTimerRunHandler(double /*seconds*/) {}

private:
    rt::Ptr<rt::Node> lotteryButton_;
};

}  // namespace meta
