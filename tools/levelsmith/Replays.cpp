/*
 * Finds a winning game for a level and converts a whole set of such games to and from text, one
 * line to a level.
 */
#include "levelsmith/Replays.h"

#include <fmt/core.h>

#include <sstream>

namespace levelsmith {

std::optional<Replay> findReplay(const levelbot::LevelPtr& level) {
    constexpr int kSeeds = 999;
    for (int seed = 0; seed < kSeeds; ++seed) {
        // The seed drives both the board and the bot, so the number and the moves are enough to
        // name the game.
        const levelbot::Playout game = playOut(level, seed, levelbot::bot(seed, false));
        if (game.stars == 0) continue;
        Replay replay{seed};
        for (const levelbot::Move& move : game.moves)
            replay.moves +=
                fmt::format("{}{},{}", replay.moves.empty() ? "" : " ", move.cell.line, move.cell.row);
        return replay;
    }
    return std::nullopt;
}

Replays parseReplays(const std::string& text) {
    Replays replays;
    std::istringstream lines(text);
    for (int level = 0; lines >> level;) {
        Replay& replay = replays[level];
        // Skipping the blank after the seed keeps it out of the moves; the blanks between moves
        // stay.
        std::getline(lines >> replay.seed >> std::ws, replay.moves);
    }
    return replays;
}

std::string replaysText(const Replays& replays) {
    std::string text;
    for (const auto& [level, replay] : replays)
        text += fmt::format("{} {} {}\n", level, replay.seed, replay.moves);
    // The map is sorted, so the lines come out by level number.
    return text;
}

}  // namespace levelsmith
