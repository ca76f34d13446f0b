#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "levelbot/HeadlessGame.h"

namespace levelbot {

using LevelPtr = std::shared_ptr<const treasure::Level>;

/// Someone who plays: asked for a move until the level is over or no move comes.
struct Player {
    std::function<std::optional<Move>(const HeadlessGame&)> nextMove;
    bool usesGauge = false;
};

/// A model of an ordinary player: goes by what is on the screen, mostly thinks, and buys nothing.
Player bot(int seed, bool usesGauge = true);
/// Taps anything that can be tapped.
Player randomPlayer(int seed);
/// Repeats the given moves.
Player recording(std::vector<Move> moves, bool usesGauge);

/// How far a game has come.
struct Progress {
    int moves = 0;
    int points = 0;  ///< with the award of a clear level
    int crowns = 0;
    int clearedPercent = 0;
};

/// One whole game.
struct Playout {
    std::vector<Move> moves;
    std::vector<Progress> progress;  ///< at the start, and after each move
    int stars = 0;                   ///< 0 for a loss
};

/// Plays a level to its end on the real rules.
Playout playOut(const LevelPtr& level, int seed, const Player& player);

}  // namespace levelbot
