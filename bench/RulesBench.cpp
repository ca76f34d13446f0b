/*
 * Plays complete headless games on one shared, immutable level and reports games per second and
 * average moves per game. Each iteration builds a new game and taps its largest group until the
 * result is no longer 0.
 */
#include <benchmark/benchmark.h>

#include "levelbot/HeadlessGame.h"

namespace {

constexpr int kMoves = 30;

std::shared_ptr<const treasure::Level> refillLevel() {
    constexpr int kFourColours = 15, kOutOfReach = 1'000'000;
    treasure::Level level{
        .dropdown = true, .starScore = {kOutOfReach, kOutOfReach, kOutOfReach}, .move = kMoves};
    level.data.resize(treasure::DefaultScreenLine);
    for (auto& line : level.data) line.fill(kFourColours);
    level.random = {{"1", 100}, {"2", 100}, {"4", 100}, {"8", 100}, {"pet", 2, 1, 2}, {"129", 3}};
    return std::make_shared<const treasure::Level>(std::move(level));
}

/// Whole refill games, always tapping the largest group. The aim is 500 a second.
void RefillGame(benchmark::State& state) {
    const auto level = refillLevel();
    int seed = 0;
    double moves = 0;
    for (auto _ : state) {
        // The seed counts up from 0, so iterations play different games, yet every run repeats the
        // same sequence.
        levelbot::HeadlessGame game(level, seed++);
        while (game.result() == 0) game.play({std::ranges::max(game.taps(), {}, &levelbot::Tap::size).cell});
        moves += game.data().MoveStep();
    }
    state.counters["games"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    // Holds the sum of all moves; the flag divides it by the iterations.
    state.counters["moves_per_game"] = {moves, benchmark::Counter::kAvgIterations};
}
BENCHMARK(RefillGame);

}  // namespace
