#pragma once

#include <map>
#include <optional>
#include <string>

#include "levelbot/Playout.h"

namespace levelsmith {

/// A won game of plain taps, in the form that `levelbot replay` takes.
struct Replay {
    int seed = 0;
    std::string moves;
};

using Replays = std::map<int, Replay>;

/// The bot's first win without the gauge on a seed that the game can draw.
std::optional<Replay> findReplay(const levelbot::LevelPtr& level);

/// A line for each level: its number, the seed and the moves.
Replays parseReplays(const std::string& text);
std::string replaysText(const Replays& replays);

}  // namespace levelsmith
