#pragma once

#include <optional>
#include <string>

#include "treasure/rules/GameItem.h"
#include "treasure/unit/IUnit.h"

namespace treasure {

/// All that the rules know of the world around them. Each call comes after the model has changed, and
/// nothing waits for it. As it is, it shows nothing and its gauge is never ready.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // What the rules ask.
    /// The gauge of the free super item is full.
    virtual bool isGaugeReady() const { return false; }
    /// The player has armed the full gauge.
    virtual bool isGaugeArmed() const { return false; }

    // What there is to show.
    virtual void showFall(const UnitPtr&) {}
    virtual void showSlide(const UnitPtr&) {}
    /// A refilled piece drops in from above the board.
    virtual void showRefill(const UnitPtr&) {}
    /// A chest's treasure comes back, starting from the chest's line.
    virtual void showRelease(const UnitPtr& /*treasure*/, int /*fromLine*/) {}
    /// `inner` takes the cell of `outer`, whose removal follows.
    virtual void showUncovered(const UnitPtr& /*outer*/, const UnitPtr& /*inner*/) {}
    /// An erased piece, or the piece that a booster played, leaves with its effect.
    virtual void showErased(const UnitPtr&) {}
    virtual void showLost(const UnitPtr&) {}
    virtual void showSwallowed(const UnitPtr& /*eater*/, const UnitPtr& /*treasure*/) {}
    virtual void showVirusSpread(const UnitPtr& /*source*/, const UnitPtr& /*virus*/,
                                 const UnitPtr& /*replaced*/) {}
    virtual void showTurnedIntoBomb(const UnitPtr& /*replaced*/, const UnitPtr& /*bomb*/) {}
    virtual void showLightning(const UnitPtr& /*orb*/, const UnitList& /*targets*/) {}
    /// The window has moved down; the turn waits `seconds` for it.
    virtual void showScroll(int /*lines*/, double /*seconds*/) {}
    /// The piece ends the turn on a top line that may be given up.
    virtual void showOnTopLine(const UnitPtr&) {}
    /// The wait of a rocket or an orb, during which taps are ignored, starts or ends.
    virtual void showBlastWait(bool /*waiting*/) {}
    /// The booster chosen for the next tap has changed.
    virtual void showBooster(const std::optional<GameItem>&) {}

    // What there is to report; IGameCoreEvent describes these.
    virtual void onClickNoErase(const UnitPtr&) {}
    virtual void onUseItem(const GameItem*) {}
    virtual void onBlockChanage(const UnitList*, bool /*useItem*/, bool /*lost*/) {}
    virtual void onScoreChange(const UnitPtr&, int /*points*/) {}
    virtual void onDropRandomBlock() {}
    virtual void onAfterEraseUnit(const UnitList&) {}
    virtual void onGameOver(int /*code*/) {}
    virtual void onFinalExcite(const UnitList&) {}
    virtual void onTurnEnd() {}

    /// A line for the debug log.
    virtual void log(const std::string&) {}
};

}  // namespace treasure
