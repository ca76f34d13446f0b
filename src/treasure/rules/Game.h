#pragma once

#include <optional>
#include <vector>

#include "treasure/rules/CacheBlockHelper.h"
#include "treasure/rules/Codes.h"
#include "treasure/rules/Eraser.h"
#include "treasure/rules/GameItem.h"
#include "treasure/rules/StateMachine.h"

namespace treasure {

/// Plays a turn as a chain of steps: erase, queued specials, fall, after-fall rules, left shift, refill,
/// scroll and the end-of-turn checks. The model changes at once; the waits only let a display catch up.
class Game {
public:
    static constexpr int EraseAnimationFrame = 2;
    static constexpr int MoveLeftAnimationFrame = 5;
    static constexpr int MoveDownAnimationFrame = 5;
    static constexpr int DefaultAnimationFrame = 15;
    /// Seconds that a fall waits at least when a virus spreads.
    static constexpr double ActiveVirusTime = 0.5;
    static constexpr double kScrollSecondsPerLine = 0.125;

    explicit Game(Engine& engine) : engine_(engine), eraser_(engine), machine_(*this) {}

    /// Drops the running turn and all that it has queued.
    void reset();
    void onUpdate() { machine_.onUpdate(); }

    const std::optional<GameItem>& CurrentUseItem() const { return item_; }
    void setCurrentUseItem(std::optional<GameItem> item);
    CacheBlockHelper& cache() { return cache_; }
    const CacheBlockHelper& cache() const { return cache_; }

    /// Starts a turn from a tap on the cell, with the selected booster if there is one. A running turn is
    /// dropped, and the new one settles what it left. Returns whether the tap was accepted.
    bool eraseUnit(Cell cell);
    /// Starts a turn at its fall, unless one is running.
    void settle();

    bool isRunning() const { return machine_.Func() != nullptr; }
    /// How many turns this engine has begun, settling ones included: a change tells that the board may have
    /// moved.
    int turnsBegun() const { return turnsBegun_; }
    /// Whether a rocket or an orb has gone off and not yet hit.
    bool isInBlastWait() const { return machine_.Func() == &Game::waitForBlast; }
    /// Whether the turn only keeps checking a stuck board, for as long as a booster may still come.
    bool isWaitingForBooster() const { return waitingForBooster_; }
    /// Whether every goal is met, without counting the award.
    bool isALlOk() const;

private:
    using Step = StateMachine<Game>::Step;

    /// What a rocket or an orb erases and reports once its wait is over.
    struct PendingBlast {
        UnitPtr source;
        UnitList list;
        int points = 0;
        bool useItem = false;
    };

    /// A refilled piece and the line that it is bound for.
    struct Drop {
        UnitPtr unit;
        int line = 0;
    };

    void start(Step step);
    Step useBooster(Cell cell);
    Step Erase(const UnitPtr& unit, bool useItem, bool calc);
    Step playErase(PendingBlast blast);

    void waitForBlast(int frame);
    void playEraseAnimation(int frame);
    void playBlockMoveDown(int frame);
    void afterEraseFunc(int frame);
    void playBlockMoveLeft(int frame);
    void waitTimeToCheckGameMoveDown(int frame);

    void startFall(bool wide);
    bool spreadVirus();
    bool shiftLeft();
    bool dropDownBlock();
    bool moveDownEmptyLine();
    bool moveDownByNoErase();
    bool scrolled(int lines);
    bool isGaugeOfUse() const;
    void afterMoveBlockEnd();
    void endMove(int verdict);

    Engine& engine_;
    Eraser eraser_;
    CacheBlockHelper cache_;
    StateMachine<Game> machine_;
    std::optional<GameItem> item_;
    PendingBlast blast_;
    std::vector<Drop> droppingIn_;  ///< refills that have had no time to land yet
    double fallTime_ = 0;
    int turnsBegun_ = 0;
    bool wideFall_ = false;
    bool savedTreasure_ = false;
    bool virusMaySpread_ = false;
    bool waitingForBooster_ = false;
};

}  // namespace treasure
