/*
 * Takes a level through its phases, from play to the final bombs and the win, or to a quit. SetMap
 * starts play and onUpdate steps the running turn; onInternalEndMove then takes its verdict and
 * either lets play go on, reports the end or opens the bomb phase. Taps, held-back boosters and
 * final bombs all start through startTurn, so each turn that erases something is logged.
 */
#include "treasure/rules/Engine.h"

#include <utility>

namespace treasure {
namespace {

/// A refill table rich in bombs could keep the end-of-level bombs going for ever.
constexpr int kMostFinalBombs = 120;
/// The cell that the tap log names for the boosters that need no tap.
constexpr Cell kUntappedCell{1, 1};

}  // namespace

Engine::Engine(EngineHost& host) : host_(host), data_(*this), builder_(*this), game_(*this) {}

// Data, builder and game are built around this engine instead of being copied whole. The game
// starts fresh, so a running turn would be lost.
Engine::Engine(const Engine& other, EngineHost& host)
    : host_(host),
      board_(other.board_),
      data_(*this, other.data_.counters()),
      builder_(*this, other.builder_),
      game_(*this),
      trace_(other.trace_),
      seed_(other.seed_),
      phase_(other.phase_),
      finalBombs_(other.finalBombs_) {
    // The new game's cache is empty, and clones keep the two engines from sharing pieces.
    for (const UnitPtr& treasure : other.releasedTreasures())
        PushCacheBlock(treasure->Row, treasure->clone());
}

void Engine::SetMap(std::shared_ptr<const Level> level, int seed) {
    Clear();
    seed_ = seed;
    UnitGrid grid = builder_.getLevel(*level, seed);
    trace_.emplace(*level, seed).StartTrace();
    // The level is moved away here, so the grid and the log have to read it first.
    board_.init(std::move(level), std::move(grid));
    data_.init();
    phase_ = Phase::Playing;
}

void Engine::Clear() {
    game_.reset();
    phase_ = Phase::Idle;
    finalBombs_ = 0;
    boosterHeldBack_ = false;
}

void Engine::onUpdate() {
    if (phase_ == Phase::Idle) return;
    game_.onUpdate();
    // The flag is cleared only once the wait is over; the booster then starts within the same
    // step.
    if (!game_.isInBlastWait() && std::exchange(boosterHeldBack_, false)) eraseRightNow();
}

bool Engine::startTurn(Cell cell) {
    // Cell and booster are noted beforehand, because eraseUnit changes the board and drops the
    // selection. A bomb aimed at an empty cell is logged as -1, -1.
    const Cell logged = board_.GetUnit(cell.line, cell.row) ? cell : Cell{-1, -1};
    const std::optional<GameItem> item = CurrentUseItem();
    if (!game_.eraseUnit(cell)) return false;
    trace_->Erase(logged.line, logged.row, item);
    return true;
}

TapResult Engine::tap(Cell cell) {
    const int booster = CurrentUseItem() ? CurrentUseItem()->ItemID : 0;
    if (phase_ != Phase::Playing || game_.isInBlastWait() || IsKeyOrPliersType(booster))
        return TapResult::Ignored;
    if (!board_.GetUnit(cell.line, cell.row) && booster != BombType) return TapResult::Ignored;
    return startTurn(cell) ? TapResult::Accepted : TapResult::Refused;
}

void Engine::eraseRightNow() {
    // The booster may have been dropped or swapped while it was held back.
    if (phase_ != Phase::Playing || !CurrentUseItem() || !IsKeyOrPliersType(CurrentUseItem()->ItemID)) return;
    // During a wait this only leaves a note, and onUpdate calls again when the wait has ended.
    boosterHeldBack_ = game_.isInBlastWait();
    if (!boosterHeldBack_) startTurn(kUntappedCell);
}

void Engine::settle() {
    if (phase_ == Phase::Playing) game_.settle();
}

void Engine::onInternalEndMove(int verdict) {
    host_.onTurnEnd();
    if (phase_ != Phase::Playing) return FinalExcite();
    // Met goals come before the verdict, so a last move that wins is not reported as a loss.
    if (data_.isFinal()) {
        phase_ = Phase::Bombs;
        host_.onFinalExcite(builder_.RandomBomb(data_.LeftMove()));
    } else if (verdict != GameStateType::Normal) {
        host_.onGameOver(verdict);
    }
}

UnitPtr Engine::ChangeUnitToBomb(const UnitPtr& unit) {
    if (phase_ == Phase::Idle || !unit || !board_.holds(*unit)) return nullptr;
    UnitPtr bomb = builder_.InternalCreateUnit(BombType);
    const UnitPtr replaced = board_.setUnit(unit->Line, unit->Row, bomb);
    host_.showTurnedIntoBomb(replaced, bomb);
    return bomb;
}

void Engine::FinalExcite() {
    if ((phase_ != Phase::Bombs && phase_ != Phase::Quit) || game_.isRunning()) return;
    const UnitPtr bomb = board_.FindUnit([](const Unit* unit) { return unit->RealType() == BombType; });
    // The counter rises only when a bomb is found: 120 go off, and a further one ends the phase
    // instead.
    if (bomb && finalBombs_++ < kMostFinalBombs) {
        // eraseUnit would play a selected booster in place of the bomb.
        if (CurrentUseItem()) setCurrentUseItem(std::nullopt);
        startTurn(bomb->cell());
    } else if (phase_ == Phase::Bombs) {
        // The phase changes before the report, so a further call cannot report the win twice.
        phase_ = Phase::Won;
        data_.FinalExciteEnd();
        host_.onGameOver(GameStateType::GameEnd);
    }
}

}  // namespace treasure
