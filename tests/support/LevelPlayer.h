#pragma once

#include <array>
#include <vector>

#include "support/GameHarness.h"
#include "treasure/rules/Level.h"

namespace support {

/// A level made up for a test.
struct LevelDraft {
    /// The cell codes of the map's last lines. It is filled up to nine by nine with empty cells.
    std::vector<std::vector<int>> lines;
    std::array<int, 3> stars{100, 50'000, 60'000};
    /// Above 0 makes a refill level.
    int moves = 0;
    std::vector<int> refillColours{1, 2};
    int treasures = 0;
    int clearPercent = 0;
    /// Offered and chosen, unless its id is 0.
    treasure::SuperItem superItem;
};

/// Plays the running level of a game by pointer:
///
///     support::LevelPlayer player(game);
///     player.enter(12, {.lines = {{1, 1, 2, 2}}});
///     player.play({8, 0});
///
/// Whatever waits here fails the test when it waits in vain.
class LevelPlayer {
public:
    explicit LevelPlayer(GameHarness& game) : game_(game) {}

    /// Puts a level into the storage folder, where it wins over the shipped one unless that was read already.
    void write(int number, const LevelDraft& draft) const;
    /// Writes a level, enters it at no cost, and waits until it takes taps.
    void enter(int number, const LevelDraft& draft);
    /// Waits until a level that is being entered takes taps.
    void waitForStart();

    /// The middle of a cell, on the screen.
    static rt::Point at(treasure::Cell cell);
    void tapCell(treasure::Cell cell) { game_.tap(at(cell)); }
    /// Taps a cell and waits for the end of the turn.
    void play(treasure::Cell cell);
    /// Waits until no turn runs and the pieces are at rest, or until the level is decided.
    void waitUntilSettled();

    void tapBooster(int itemId);
    void tapGauge();

    /// Makes the bot's move, with the gauge when that is full; false when it sees none.
    bool playBotMove();
    /// The same without waiting for the end of the turn.
    bool startBotMove();
    /// Lets the bot play until the level is decided, a panel comes up, or it sees no move.
    void playWithBot();
    /// Waits for the result dialog, and tells whether it shows a win.
    bool waitForResult();
    /// Lets the bot play the level out, declines any rescue, and tells whether the level was won.
    bool playToResult();

private:
    GameHarness& game_;
};

}  // namespace support
