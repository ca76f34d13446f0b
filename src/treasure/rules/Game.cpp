// How a turn starts and erases; GameSettling.cpp has what follows.
#include "treasure/rules/Game.h"

#include <algorithm>
#include <utility>

#include "treasure/rules/Boosters.h"
#include "treasure/rules/Engine.h"

namespace treasure {
namespace {

// EndLine is the first line below the window; at the bottom of the map there is none, and the
// answer is false. A hole is a null cell, so a gap piece does not count.
bool hasHoleBelowWindow(const GameMapData& board) {
    const UnitLine* below = board.getTargetLine(board.EndLine());
    return below && std::ranges::find(*below, nullptr) != below->end();
}

}  // namespace

void Game::reset() {
    // Asked before the step is cleared, so a host that was told of a wait also hears of its end.
    if (isInBlastWait()) engine_.host().showBlastWait(false);
    machine_.setFunc(nullptr);
    eraser_.forgetSpecials();
    cache_.init();
    blast_ = {};
    droppingIn_.clear();
    savedTreasure_ = virusMaySpread_ = waitingForBooster_ = false;
    if (item_) setCurrentUseItem(std::nullopt);
}

void Game::setCurrentUseItem(std::optional<GameItem> item) {
    item_ = item;
    engine_.host().showBooster(item_);
}

void Game::start(Step step) {
    ++turnsBegun_;
    waitingForBooster_ = false;
    droppingIn_.clear();
    machine_.setPause(false);
    machine_.setFunc(step);
}

void Game::settle() {
    if (isRunning()) return;
    wideFall_ = hasHoleBelowWindow(engine_.board());
    start(&Game::playBlockMoveDown);
}

bool Game::eraseUnit(Cell cell) {
    // Cleared before Erase runs, since Erase may raise virusMaySpread_ for this turn.
    savedTreasure_ = virusMaySpread_ = false;
    const UnitPtr tapped = engine_.board().GetUnit(cell.line, cell.row);
    // Boosters and final bombs cost no move. A null step means nothing was erased, and no turn is
    // counted.
    const Step first = item_ ? useBooster(cell) : Erase(tapped, false, !engine_.IsFinal());
    if (first) start(first);
    return first != nullptr;
}

Game::Step Game::useBooster(Cell cell) {
    const GameItem item = *item_;
    setCurrentUseItem(std::nullopt);
    if (item.ItemID == 0) return nullptr;

    EngineHost& host = engine_.host();
    const UnitPtr piece = CreateGameItem(engine_, item.ItemID, cell);
    if (!piece) {
        host.onClickNoErase(engine_.board().GetUnit(cell.line, cell.row));
        // The booster had nothing to do there, so the player keeps it selected for another cell.
        setCurrentUseItem(item);
        return nullptr;
    }
    const bool fromGauge = item.IsFree && item.ItemID == engine_.data().SuperItemID() && host.isGaugeArmed();
    if (fromGauge && !piece->getErase(engine_.board()).empty()) engine_.data().ResetSuperItemScore();
    const Step first = Erase(piece, true, false);
    host.onUseItem(first ? &item : nullptr);
    return first;
}

Game::Step Game::Erase(const UnitPtr& unit, bool useItem, bool calc) {
    GameData& data = engine_.data();
    // Only a counted tap needs a move left; boosters and chained specials go on without one.
    if (!unit || (calc && data.isOutOfMoves())) return nullptr;

    UnitList reach = unit->getErase(engine_.board());
    // A key acts on all chains wherever they are, so its own reach is replaced.
    if (useItem && unit->RealType() == KeyType) {
        reach = engine_.board().GetAllUnitByRealType(ChainLocksType);
    } else if (reach.empty()) {
        engine_.host().onClickNoErase(unit);
        return nullptr;
    }
    // Comes after the empty check, so a tap that erases nothing costs no move.
    if (calc) data.Move();

    UnitList list = eraser_.listFor(unit, std::move(reach));
    if (data.HaveVirus() && std::ranges::none_of(list, IsVirus, &UnitPtr::get)) virusMaySpread_ = true;
    const int points = data.NormalErase(list, useItem);
    if (useItem) {
        // The booster's piece counted towards the points, but it never stood on the board, so it
        // leaves the list before the erasing.
        list.erase(list.begin());
        engine_.host().showErased(unit);
    }
    return playErase({unit, std::move(list), points, useItem});
}

// A rocket goes at once and its targets wait; an orb waits together with its targets; everything
// else is erased right away.
Game::Step Game::playErase(PendingBlast blast) {
    EngineHost& host = engine_.host();
    UnitList& list = blast.list;
    if (blast.source->RealType() == HorizontalType) {
        const UnitList rocket{blast.source};
        // CreateGameItem makes no line rockets, so the source comes from the board and is still
        // first in the list.
        list.erase(list.begin());
        eraser_.erase(rocket);
        host.onBlockChanage(&rocket, blast.useItem, false);
    } else if (blast.source->RealType() == kOrbCode && !list.empty()) {
        host.showLightning(blast.source, list);
    } else {
        eraser_.erase(list);
        if (!list.empty()) {
            // Put back after the erasing, for the report only.
            if (blast.useItem) list.insert(list.begin(), blast.source);
            host.onBlockChanage(&list, blast.useItem, false);
        }
        host.onScoreChange(blast.source, blast.points);
        return &Game::playEraseAnimation;
    }
    host.showBlastWait(true);
    blast_ = std::move(blast);
    return &Game::waitForBlast;
}

void Game::waitForBlast(int frame) {
    if (frame <= DefaultAnimationFrame) return;
    EngineHost& host = engine_.host();
    // Until now these pieces stayed on the board, and their points, though already counted, were
    // not reported.
    const PendingBlast blast = std::exchange(blast_, {});
    eraser_.erase(blast.list);
    if (!blast.list.empty()) host.onBlockChanage(&blast.list, blast.useItem, false);
    host.onScoreChange(blast.source, blast.points);
    machine_.setFunc(&Game::playEraseAnimation);
    host.showBlastWait(false);
}

void Game::playEraseAnimation(int frame) {
    if (frame <= EraseAnimationFrame) return;
    // Specials go off one by one within the same turn, and each may queue more. A bomb that
    // reached a rocket comes back here, fires the rocket, waits, and returns once more; one that
    // reaches nothing is passed over.
    while (const UnitPtr special = eraser_.nextSpecial()) {
        if (const Step next = Erase(special, false, false)) return machine_.setFunc(next);
    }
    // The fall starts only when the queue is empty, so all blasts hit the board as it stood.
    startFall(hasHoleBelowWindow(engine_.board()));
}

}  // namespace treasure
