#include "levelsmith/Calibration.h"

#include <algorithm>
#include <cmath>

#include "levelbot/Arguments.h"
#include "levelbot/Playout.h"
#include "levelsmith/Difficulty.h"
#include "levelsmith/LevelText.h"

namespace levelsmith {
namespace {

using levelbot::Playout;
using levelbot::Progress;
using Games = std::vector<Playout>;

constexpr int kFirstSeed = 100'000;
constexpr int kFewestMoves = 15, kMostMoves = 75, kMostCrowns = 20;
constexpr int kShares[] = {100, 98, 97, 96, 95, 94, 92, 90, 88, 85, 80, 75, 70};
constexpr int kOutOfReach = 100'000'000;
constexpr int kPointsStep = 100;
/// The part of the losses that is left to the pass mark on a level with another goal.
constexpr double kPassMarkPart = 0.12;

levelbot::LevelPtr levelOf(const Design& design, const Goals& goals) {
    return levelbot::parseLevel(levelText(design, goals), design.idea);
}

/// The bot's games on a level that cannot be won, and so goes on as long as any real one could.
Games playOpenEnded(const Design& design, int runs, int moves) {
    const auto level = levelOf(design, {.moves = moves, .stars = {kOutOfReach, kOutOfReach, kOutOfReach}});
    Games games;
    for (int seed = kFirstSeed; seed < kFirstSeed + runs; ++seed)
        games.push_back(playOut(level, seed, levelbot::bot(seed)));
    return games;
}

/// Where a game would have ended under a move limit.
const Progress& endOf(const Playout& game, int moveLimit) {
    const auto last = std::ranges::find(game.progress, moveLimit, &Progress::moves);
    return moveLimit == 0 || last == game.progress.end() ? game.progress.back() : *last;
}

/// The points of the games that meet every goal but the pass mark.
std::vector<int> pointsOfQualified(const Games& games, const Goals& goals) {
    std::vector<int> points;
    for (const Playout& game : games) {
        const Progress& end = endOf(game, goals.moves);
        if (end.crowns >= goals.crowns && end.clearedPercent >= goals.share) points.push_back(end.points);
    }
    return points;
}

/// The highest round mark that `count` of the points reach, or all of them when there are fewer.
int markReachedBy(std::vector<int> points, double count) {
    if (points.empty()) return kPointsStep;
    std::ranges::sort(points, std::greater());
    const int mark = points[std::clamp<long>(std::lround(count), 1, std::ssize(points)) - 1];
    return std::max(mark / kPointsStep, 1) * kPointsStep;
}

/// Asks for as many crowns and as large a share, in as few moves, as enough of the games manage.
Goals chooseTasks(const Design& design, const Games& games, int mostMoves) {
    const double enough = games.size() * std::lerp(targetWinRate(design), 1, kPassMarkPart);
    const auto managed = [&](const Goals& goals) { return pointsOfQualified(games, goals).size() >= enough; };

    // Where crowns keep coming, their number fits the design's moves; drawn crowns get the moves that they
    // need.
    Goals goals{.moves = design.rainsCrowns() ? design.moves : mostMoves,
                .crowns = design.rainsCrowns() ? kMostCrowns : design.crownsOnBoard()};
    const int fewestCrowns = std::min(goals.crowns, design.rainsCrowns() ? 2 : 1);
    while (goals.crowns > fewestCrowns && !managed(goals)) --goals.crowns;
    if (design.sweep) {
        for (const int share : kShares) {
            goals.share = share;
            if (managed(goals)) break;
        }
    }
    if (design.refill && goals.crowns == 0) goals.moves = design.moves;
    if (design.refill && goals.crowns > 0) {
        goals.moves = kFewestMoves;
        while (goals.moves < mostMoves && !managed(goals)) ++goals.moves;
    }
    return goals;
}

/// The final points of the games that are won when the real rules judge them by the goals.
std::vector<int> pointsOfWins(const Design& design, const Games& games, const Goals& goals) {
    const auto level = levelOf(design, goals);
    std::vector<int> points;
    for (int run = 0; run < std::ssize(games); ++run) {
        const Playout game = playOut(level, kFirstSeed + run, levelbot::recording(games[run].moves, true));
        if (game.stars > 0) points.push_back(game.progress.back().points);
    }
    return points;
}

}  // namespace

Calibration calibrate(const Design& design, int runs) {
    const bool movesAreOpen = design.crownsOnBoard() > 0 || design.rainsCrowns();
    const int spareMoves = !movesAreOpen ? 0 : design.rainsCrowns() ? design.moves / 4 : design.moves;
    const int mostMoves = std::min(design.moves + spareMoves, kMostMoves);
    const Games games = playOpenEnded(design, runs, mostMoves);

    Goals goals = chooseTasks(design, games, mostMoves);
    const int pass = design.passMark
                         ? design.passMark
                         : markReachedBy(pointsOfQualified(games, goals), runs * targetWinRate(design));
    goals.stars = {pass, pass, pass};

    const std::vector<int> wins = pointsOfWins(design, games, goals);
    const int best =
        design.topMark ? design.topMark : markReachedBy(wins, wins.size() * targetThreeStarShare(design));
    goals.stars[2] = std::max(best, pass + 2 * kPointsStep);
    goals.stars[1] = (pass + goals.stars[2]) / (2 * kPointsStep) * kPointsStep;
    return {goals, static_cast<double>(wins.size()) / runs};
}

}  // namespace levelsmith
