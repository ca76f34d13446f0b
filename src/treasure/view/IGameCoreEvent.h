#pragma once

#include "treasure/rules/GameItem.h"
#include "treasure/unit/Unit.h"

namespace treasure {

class IGameCore;

/// What the engine reports. A listener overrides what it cares about.
class IGameCoreEvent {
public:
    virtual ~IGameCoreEvent() = default;

    /// The board has moved: `y` is the scroll offset and `h` the map's height, in pixels.
    virtual void onChangeY(IGameCore&, int /*y*/, int /*h*/) {}
    /// The board is shown and ready. On a map that fits the window this comes from inside SetMap.
    virtual void onGameStart(IGameCore&, int /*lines*/) {}
    /// The finger is over this piece, or over none.
    virtual void onMouseOverUnit(IGameCore&, const UnitPtr&) {}
    /// A tap, a booster or a queued special erased nothing. The piece may be null.
    virtual void onClickNoErase(IGameCore&, const UnitPtr&) {}
    /// A booster was applied; null when its piece erased nothing.
    virtual void onUseItem(IGameCore&, const GameItem*) {}
    /// Pieces were erased, or lost off the top line. Null when an eater swallows a treasure.
    virtual void onBlockChanage(IGameCore&, const UnitList*, bool /*useItem*/, bool /*lost*/) {}
    /// A piece set off an erase worth these points; also (null, 0) just before onGameOver.
    virtual void onScoreChange(IGameCore&, const UnitPtr&, int /*points*/) {}
    /// A refill pass has run, whether or not it placed anything.
    virtual void onDropRandomBlock(IGameCore&) {}
    /// A piece has left the screen. A treasure's picture is still whole: see GameView::displayObject.
    virtual void onRemoveUnit(IGameCore&, const UnitPtr&, bool /*lost*/) {}
    /// An after-fall rule is about to erase these pieces.
    virtual void onAfterEraseUnit(IGameCore&, const UnitList&) {}
    /// The level is over, with a GameStateType. It may go on after a rescue.
    virtual void onGameOver(IGameCore&, int /*code*/) {}
    /// Never raised.
    virtual void onOnlyUseSuperItem(IGameCore&) {}
    /// The window scrolls down by `n` lines.
    virtual void onMoveDown(IGameCore&, int /*n*/) {}
    /// The goals are met with moves left. The listener hands each of these pieces (there may be none) to
    /// ChangeUnitToBomb and then calls FinalExcite.
    virtual void onFinalExcite(IGameCore&, const UnitList&) {}
};

}  // namespace treasure
