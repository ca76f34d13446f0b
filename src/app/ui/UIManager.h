#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/panel/ITimer.h"

namespace meta {
class TopBar;
}

namespace app {

/// The layer over the map and the level: the top bar, the panels, and the result animations.
class UIManager : public rt::Sprite, public toolkit::ITimer {
public:
    static UIManager& getInstance();

    /// Fills the layer, once.
    void initUI();
    /// Redraws the top bar's gem counter.
    void initData();
    /// Hide and show the parts of the top bar that belong to the map.
    void onGotoGame();
    void onExitGame();

    /// Null before `initUI`.
    meta::TopBar* getTopBar() const { return topBar_.get(); }
    void showAllMap(bool /*show*/ = true) {}
    void setMouseChildrenEnale(bool enabled) { setTouchable(enabled); }

    void onWorldTimerRunHandler(double seconds) override;

private:
    rt::Ptr<meta::TopBar> topBar_;
};

}  // namespace app
