// The steps of a turn from its fall to its end.
#include <algorithm>
#include <utility>

#include "treasure/rules/Boosters.h"
#include "treasure/rules/Engine.h"
#include "treasure/rules/Game.h"

namespace treasure {

void Game::startFall(bool wide) {
    // Kept in a field because the fall runs later, in the step's frame 0, and may move pieces
    // twice.
    wideFall_ = wide;
    machine_.setFunc(&Game::playBlockMoveDown);
}

void Game::playBlockMoveDown(int frame) {
    // Frame 0 changes the board, and later frames just wait for the display. The queued specials
    // come after the first fall, so they meet settled pieces, and the fall that they cause adds
    // its time.
    if (frame == 0) {
        GameMapData& board = engine_.board();
        fallTime_ = board.moveDownUnit(engine_.host(), wideFall_);
        // A refill that is sent further down still has its whole way from above the board to go.
        for (const Drop& drop : std::exchange(droppingIn_, {})) {
            if (drop.unit->Line != drop.line) fallTime_ = Unit::fallTime(DefaultScreenLine);
        }
        if (cache_.Pop(engine_.host(), board)) fallTime_ += board.moveDownUnit(engine_.host(), wideFall_);
        // The exchange clears the flag even if no virus finds a place, so later falls do not try
        // again.
        if (std::exchange(virusMaySpread_, false) && spreadVirus())
            fallTime_ = std::max(fallTime_, ActiveVirusTime);
        // Nothing moved far enough to show, so the wait is skipped.
        if (fallTime_ < Unit::MoveTime) machine_.setFunc(&Game::afterEraseFunc);
    } else if (frame > DefaultFPS * fallTime_ + MoveDownAnimationFrame && !moveDownEmptyLine()) {
        // Reached only when no scroll began; a scroll has already set its own waiting step, which
        // this would overwrite.
        machine_.setFunc(&Game::afterEraseFunc);
    }
}

bool Game::spreadVirus() {
    const auto spread = engine_.builder().RandomVirus();
    if (!spread) return false;
    const UnitPtr virus = engine_.builder().InternalCreateUnit(VirusType);
    // The virus takes over the cell of the piece at spread->to.
    engine_.board().setUnit(spread->to->Line, spread->to->Row, virus);
    engine_.host().showVirusSpread(spread->from, virus, spread->to);
    return true;
}

void Game::afterEraseFunc(int frame) {
    if (frame == 0) {
        // Comparing the count before and after reveals a saved treasure, which dropDownBlock later
        // passes on to the choice of refills.
        const int savedBefore = engine_.data().SavePet();
        const bool applied = eraser_.applyAfterFallRules();
        if (engine_.data().SavePet() > savedBefore) savedTreasure_ = true;
        // Rules and falls alternate until no rule applies; then the turn goes on to the left
        // shift.
        if (!applied) machine_.setFunc(&Game::playBlockMoveLeft);
    } else if (frame > DefaultAnimationFrame) {
        // The wait has given the refills time to land, so the next fall need not allow for their
        // way in.
        droppingIn_.clear();
        startFall(false);
    }
}

void Game::playBlockMoveLeft(int frame) {
    if (frame == 0) {
        if (shiftLeft()) return;
        // Refills are set straight into their cells, so without a shift the after-fall rules can
        // run at once.
        if (dropDownBlock()) return machine_.setFunc(&Game::afterEraseFunc);
        afterMoveBlockEnd();
    } else if (frame > MoveLeftAnimationFrame) {
        dropDownBlock();
        startFall(false);
    }
}

bool Game::shiftLeft() {
    GameMapData& board = engine_.board();
    UnitList moved = board.MoveLeftUnit();
    // Further passes run only without refills, and stop as soon as a piece can fall, because the
    // fall has to come first.
    for (bool again = !moved.empty() && !engine_.data().DropDown(); again && !board.HaveMoveDown();) {
        const UnitList pass = board.MoveLeftUnit();
        for (const UnitPtr& unit : pass) {
            // A piece that moves in several passes is listed once and so gets a single slide.
            if (std::ranges::find(moved, unit) == moved.end()) moved.push_back(unit);
        }
        again = !pass.empty();
    }
    for (const UnitPtr& unit : moved) engine_.host().showSlide(unit);
    return !moved.empty();
}

bool Game::dropDownBlock() {
    if (!engine_.data().DropDown()) return false;
    const std::vector<Cell> cells = engine_.board().GetEmptyPosition();
    bool placed = false;
    if (!cells.empty()) {
        const std::vector<int> codes =
            engine_.builder().Random(static_cast<int>(cells.size()), !savedTreasure_);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const UnitPtr unit = engine_.builder().InternalCreateUnit(codes[i]);
            // A code that yields no piece leaves its cell empty and does not count as placed.
            if (!unit) continue;
            engine_.board().setUnit(cells[i].line, cells[i].row, unit);
            engine_.host().showRefill(unit);
            // The line is stored so that playBlockMoveDown can tell whether a later fall sent the
            // refill further.
            droppingIn_.push_back({unit, unit->Line});
            placed = true;
        }
    }
    engine_.host().onDropRandomBlock();
    return placed;
}

bool Game::scrolled(int lines) {
    if (lines < 1) return false;
    // The scroll borrows the fall's timer: 4 lines take 0.5 seconds.
    fallTime_ = kScrollSecondsPerLine * lines;
    engine_.host().showScroll(lines, fallTime_);
    machine_.setFunc(&Game::waitTimeToCheckGameMoveDown);
    return true;
}

bool Game::moveDownEmptyLine() {
    GameMapData& board = engine_.board();
    return board.isCanMoveDownGame() && scrolled(board.gameMoveDown(board.MoveEmptyLine()));
}

bool Game::moveDownByNoErase() {
    GameMapData& board = engine_.board();
    int lines = 0;
    // Gives up at least one line, then more until a tap appears or the window can go no further.
    // The top line is counted as lost before the window leaves it, and all lines share one scroll.
    do {
        if (const UnitList top = board.getTopLineUnit(1); !top.empty()) {
            eraser_.lose(top);
            engine_.host().onBlockChanage(&top, false, true);
        }
        lines += board.gameMoveDown();
    } while (board.isCanMoveDownGame() && !board.CheckCanErase());
    return scrolled(lines);
}

void Game::waitTimeToCheckGameMoveDown(int frame) {
    if (frame > DefaultFPS * fallTime_) machine_.setFunc(&Game::afterEraseFunc);
}

bool Game::isALlOk() const {
    const GameData& data = engine_.data();
    return data.SavePet() >= data.NeedSavePet() && data.clearedPercent() >= data.OriginConfig().blockoff &&
           data.Score() >= data.StartScore1();
}

// A full gauge that nothing accepts must not keep a stuck board waiting.
bool Game::isGaugeOfUse() const {
    return engine_.host().isGaugeReady() && hasUseFor(engine_, engine_.data().SuperItemID());
}

void Game::afterMoveBlockEnd() {
    const GameMapData& board = engine_.board();
    waitingForBooster_ = false;
    // Once the level is decided nobody taps any more, so a board without a tap means nothing.
    const int verdict = engine_.IsFinal() ? GameStateType::Normal : engine_.data().CheckGameOver();
    if (verdict != GameStateType::Normal) return endMove(verdict);
    if (moveDownEmptyLine()) return;
    if (engine_.IsFinal() || board.CheckCanErase()) return endMove(GameStateType::Normal);

    if (board.isCanMoveDownGame()) {
        // A usable gauge ends the turn here, which spares the top line while a booster could still
        // help.
        if (isGaugeOfUse() || !moveDownByNoErase()) endMove(GameStateType::Normal);
    } else if (isALlOk() && (item_ || isGaugeOfUse())) {
        waitingForBooster_ = true;  // the left-shift step stays current and leads back here
    } else {
        // The window is at its end and neither a tap nor a booster is to be waited for, so the
        // goals decide.
        endMove(engine_.data().NoErase());
    }
}

void Game::endMove(int verdict) {
    if (engine_.board().isCanMoveDownGame()) {
        for (const UnitPtr& unit : engine_.board().getTopLineUnit(1)) engine_.host().showOnTopLine(unit);
    }
    // The step and flags are cleared before the engine hears of the end, so isRunning is already
    // false then and a turn started from that call is not wiped.
    machine_.setFunc(nullptr);
    savedTreasure_ = virusMaySpread_ = false;
    engine_.onInternalEndMove(verdict);
}

}  // namespace treasure
