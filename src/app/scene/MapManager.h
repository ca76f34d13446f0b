#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/panel/ITimer.h"

namespace meta {
class BottomBar;
}

namespace app {

/// The bottom layer: holds the bar that carries the level map, except while a level runs.
class MapManager : public rt::Sprite, public toolkit::ITimer {
public:
    static MapManager& getInstance();

    /// Builds the level map, once.
    void initUI();
    void onGotoGame();
    /// Rebuilds the level map and shows it again.
    void onExitGame();

    /// Null before `initUI`.
    meta::BottomBar* getBottomBar() const { return bottomBar_.get(); }
    void setTouchEnable(bool enabled) { setTouchable(enabled); }
    int getMapID() const { return mapId_; }
    void setMapID(int id) { mapId_ = id; }

    // All regions share one map, so there is nothing to buy, load or reset.
    void buySuccess(int /*id*/) {}
    void loadMap(int /*mapId*/, bool /*unlock*/) {}
    void reset() {}

    void onWorldTimerRunHandler(double seconds) override;

private:
    rt::Ptr<meta::BottomBar> bottomBar_;
    int mapId_ = 0;
};

}  // namespace app
