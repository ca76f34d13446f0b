#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/panel/ITimer.h"

namespace level {
class GameUI;
}
namespace treasure {
struct Level;
}

namespace app {

/// The layer of the running level.
class SceneManager : public rt::Sprite, public toolkit::ITimer {
public:
    static SceneManager& getInstance();

    /// Sets a level up: from the interrupted level's snapshot while one is held, else afresh.
    void initMatchGame(const treasure::Level& levelData, int superItemId);
    /// Stores the snapshot of the running level, unless its result is decided or its board is over.
    void saveGameData();
    /// Stores the snapshot of the running level as it stands, unless its result is decided: a board that
    /// is over comes back to be judged again.
    void storeSnapshot();
    /// Clears the board and the displays around it, and keeps the background.
    void ClearGameCore();
    /// Takes the level off the screen, if there is one.
    void quitGame();

    void setTouchEnable(bool enabled) { setTouchable(enabled); }
    void reset() { setTouchable(true); }

    void onWorldTimerRunHandler(double seconds) override;

private:
    rt::Ptr<level::GameUI> screen_;  // null unless a level runs
};

}  // namespace app
