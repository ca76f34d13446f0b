#pragma once

#include <memory>
#include <vector>

#include "treasure/rules/Engine.h"

namespace levelbot {

/// A tap, or a booster aimed at a cell.
struct Move {
    treasure::Cell cell;
    int booster = 0;         ///< 0 for a plain tap
    bool fromGauge = false;  ///< the booster is the full gauge's item
};

/// What came of a move.
struct Turn {
    bool accepted = false;
    int ticks = 0;   ///< engine steps until it had ended, end-of-level bombs included
    int result = 0;  ///< the GameStateType reported, else 0
};

/// One way to tap the board.
struct Tap {
    treasure::Cell cell;
    int size = 0;    ///< pieces that it reaches
    int points = 0;  ///< of the erase itself, without what follows from it
};

/// Plays a level a whole turn at a time, with no screen. The free gauge is never ready without `useGauge`.
/// Copies are deep, and each game may run on its own thread.
class HeadlessGame : private treasure::EngineHost {
public:
    HeadlessGame(std::shared_ptr<const treasure::Level> level, int seed);
    /// The same position with the same draws ahead; `reseed` hides them from a look-ahead.
    HeadlessGame(const HeadlessGame& other);

    void reseed(int seed) { engine_.reseed(seed); }
    /// Lets the gauge charge with the level's first super item, as the start panel does.
    void useGauge();
    /// The item of the gauge when it is full, else 0.
    int readyItem() const;
    /// Plays a move to the end of its turn, and through the end-of-level bombs if it starts them.
    Turn play(const Move& move);
    /// Every distinct tap that would erase something, in reading order.
    std::vector<Tap> taps() const;

    /// The latest GameStateType reported; 0 while the level goes on.
    int result() const { return result_; }
    const treasure::GameMapData& board() const { return engine_.board(); }
    const treasure::GameData& data() const { return engine_.data(); }

private:
    bool isGaugeReady() const override { return readyItem() != 0; }
    bool isGaugeArmed() const override { return isGaugeReady(); }
    void onGameOver(int code) override { result_ = code; }
    void onFinalExcite(const treasure::UnitList& chosen) override { chosenBombs_ = chosen; }

    /// A turn that only waits for the gauge to be used has ended, as far as the player is concerned.
    bool isBusy() const { return engine_.isTurnRunning() && !engine_.isWaitingForBooster(); }
    bool start(const Move& move);
    int runTurn();

    treasure::Engine engine_;
    treasure::UnitList chosenBombs_;
    int result_ = 0;
};

}  // namespace levelbot
