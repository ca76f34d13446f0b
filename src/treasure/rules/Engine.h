#pragma once

#include <memory>
#include <optional>

#include "treasure/rules/EngineHost.h"
#include "treasure/rules/EraseTrace.h"
#include "treasure/rules/Game.h"
#include "treasure/rules/GameData.h"
#include "treasure/rules/GameMapData.h"
#include "treasure/rules/LevelBuilder.h"

namespace treasure {

enum class TapResult {
    Ignored,  ///< nothing there, or no time for taps
    Refused,  ///< nothing to erase, or no move left
    Accepted,
};

/// A level, playable without a screen. Engines share nothing that changes, so each may have its own thread.
class Engine {
public:
    /// The host must outlive the engine.
    explicit Engine(EngineHost& host);
    /// A deep copy of an engine between turns, with the same draws ahead of it and no booster selected.
    Engine(const Engine& other, EngineHost& host);
    Engine(const Engine&) = delete;

    /// Sets a level up; `seed` decides its colours and all later draws.
    void SetMap(std::shared_ptr<const Level> level, int seed);
    /// Leaves the level: nothing runs or is reported until the next SetMap. The counters stay readable.
    void Clear();
    /// Replaces the draws to come, as a look-ahead must that is not to know the real ones.
    void reseed(int seed) { builder_.reseed(seed); }

    /// Advances the running turn by one step of 1 / DefaultFPS seconds.
    void onUpdate();
    /// Taps a cell, with the selected booster if there is one.
    TapResult tap(Cell cell);
    /// Applies the selected pliers or key; during the wait of a rocket or an orb, as soon as that ends.
    void eraseRightNow();
    /// Lets the board fall and runs the end-of-turn checks, as after a paid rescue or a resume.
    void settle();

    const std::optional<GameItem>& CurrentUseItem() const { return game_.CurrentUseItem(); }
    void setCurrentUseItem(std::optional<GameItem> item) { game_.setCurrentUseItem(item); }

    /// Turns a piece chosen by onFinalExcite into a bomb; null when it is not on the board.
    UnitPtr ChangeUnitToBomb(const UnitPtr& unit);
    /// Sets off the end-of-level bombs, one a turn; when none is left the level is reported over.
    void FinalExcite();
    /// The player quits: taps are ignored, and no result is reported any more.
    void exitGame() { phase_ = Phase::Quit; }

    /// Whether taps are over: the bombs have started or the player has quit.
    bool IsFinal() const { return phase_ != Phase::Playing && phase_ != Phase::Idle; }
    bool isBombPhase() const { return phase_ == Phase::Bombs; }
    bool isTurnRunning() const { return game_.isRunning(); }
    /// See Game::turnsBegun.
    int turnsBegun() const { return game_.turnsBegun(); }
    /// Whether a rocket or an orb has been set off and the blocks it reaches are still on the board.
    bool isBlastPending() const { return game_.isInBlastWait(); }
    /// Whether the goals are met on a stuck board and the turn goes on only because a booster may come.
    bool isWaitingForBooster() const { return game_.isWaitingForBooster(); }

    EngineHost& host() const { return host_; }
    GameMapData& board() { return board_; }
    const GameMapData& board() const { return board_; }
    GameData& data() { return data_; }
    const GameData& data() const { return data_; }
    LevelBuilder& builder() { return builder_; }
    int seed() const { return seed_; }
    /// The tap log; empty before the first SetMap.
    const std::optional<EraseTrace>& trace() const { return trace_; }

    /// Keeps a chest's treasure until the next fall.
    void PushCacheBlock(int row, UnitPtr treasure) { game_.cache().Push(host_, row, std::move(treasure)); }
    const UnitList& releasedTreasures() const { return game_.cache().waiting(); }

private:
    friend class Game;
    enum class Phase { Idle, Playing, Bombs, Won, Quit };

    bool startTurn(Cell cell);
    void onInternalEndMove(int verdict);

    EngineHost& host_;
    GameMapData board_;
    GameData data_;
    LevelBuilder builder_;
    Game game_;
    std::optional<EraseTrace> trace_;
    int seed_ = 0;
    Phase phase_ = Phase::Idle;
    int finalBombs_ = 0;
    bool boosterHeldBack_ = false;
};

}  // namespace treasure
