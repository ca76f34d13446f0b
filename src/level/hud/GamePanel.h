#pragma once

#include "foundation/Window.h"
#include "treasure/rules/GameItem.h"
#include "treasure/unit/IUnit.h"

namespace rt {
class TouchEvent;
}
namespace treasure {
class GameCore;
}

namespace level {

class GameMoves;
class GameScenePanel;
class ItemBar;

/// Everything on screen in a level: the backdrop, the board, the score bar, the moves counter and the booster
/// bar.
class GamePanel : public foundation::Window {
public:
    explicit GamePanel(treasure::GameCore& core);

    /// Where the board's first cell stands, in design units.
    static int GameOffsetX();
    static int GameOffsetY();

    /// Fills the displays for a new level. The board and the booster bar stay off until the level starts.
    void initData();
    /// Redraws them from the counters of a resumed level.
    void onRestored();
    void Clear(bool withBackdrop);

    /// Switches the touches of the board alone.
    void setGameMouseEnable(bool enabled) { board_->setTouchable(enabled); }
    void setGameCoreDisplayVisible(bool visible);

    treasure::GameCore& getGameCore() const { return core_; }
    GameScenePanel& getMachineBar() const { return *scoreBar_; }
    ItemBar& getItemBar() const { return *itemBar_; }
    /// Null between levels.
    GameMoves* getMoves() const { return moves_.get(); }

    void setScoreValue(int score);
    /// Drops the picked booster and its cursor.
    void ClearMouseItem();
    void updateItemBar();
    /// Starts the clearance bonus, which ends by showing the result.
    void showEraseProgress();
    /// Lets the award rise over the board, and then shows the result.
    void showAwardBanner();
    /// Lays a sheet of the screen's size under the board's pieces.
    void addMask(const rt::Ptr<rt::Node>& sheet);
    /// Hands a touch to the booster slot of that index.
    void onItemTouch(rt::TouchEvent& event, int index);

    // The engine's reports.
    void onUseItem(const treasure::GameItem* item);
    void onFinalExcite(const treasure::UnitList& units);
    void onScoreChange(const treasure::UnitPtr& unit, int points);
    void onBlockChanage(const treasure::UnitList* units, bool lost);

    void onWorldTimerRunHandler(double seconds) override;

private:
    void layOut();
    void floatPoints(const treasure::Unit& unit, int points);
    void shake(double seconds);

    treasure::GameCore& core_;
    rt::Ptr<rt::Sprite> board_;
    rt::Ptr<rt::Sprite> top_;
    rt::Ptr<ItemBar> itemBar_;
    rt::Ptr<GameScenePanel> scoreBar_;
    rt::Ptr<GameMoves> moves_;
    /// What flies or floats over the rest, and goes with the level.
    rt::Ptr<rt::Sprite> overlay_;
};

}  // namespace level
