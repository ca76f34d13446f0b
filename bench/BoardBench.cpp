#include <benchmark/benchmark.h>

#include <chrono>

#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "support/BoardStage.h"
#include "treasure/view/GameView.h"

namespace {

/// One group of 70 blocks, with cages, chests and treasures scattered through it.
treasure::Level hugeGroup() {
    treasure::Level level{.dropdown = true, .starScore = {1'000'000, 1'000'000, 1'000'000}, .move = 9};
    level.data.assign(treasure::DefaultScreenLine, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    level.data[1] = {1, 258, 1, 132, 1, 260, 1, 132, 1};
    level.data[4] = {1, 1537, 1, 264, 1, 2560, 1, 272, 1};
    level.data[6] = {1, 258, 1, 1028, 1, 260, 1, 133, 1};
    level.random = {{"1", 1}, {"2", 1}, {"4", 1}, {"264", 1}};
    return level;
}

/// The frames of the half second in which a whole board bursts: rules, tweens, armatures and the draw list.
/// The aims are 1 ms a frame and 40 draw calls.
void BoardInLargeBlast(benchmark::State& state) {
    constexpr int kFrames = 30;
    using Clock = std::chrono::steady_clock;
    support::BoardStage stage;
    rt::Painter painter;
    std::size_t drawCalls = 0, quads = 0;
    std::array<double, kFrames> secondsByFrame{};
    for (auto _ : state) {
        stage.advance(2);
        stage.show(hugeGroup());
        stage.press(stage.at({0, 0}));
        double total = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            if (frame == 0) stage.release(stage.at({0, 0}));
            stage.frames();
            painter.reset({0, 0, 640, 960});
            rt::stage().render(painter, {});
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            total += seconds;
            secondsByFrame[frame] += seconds;
            drawCalls = std::max(drawCalls, painter.list().batches.size());
            quads = std::max(quads, painter.list().vertices.size() / 4);
        }
        state.SetIterationTime(total / kFrames);
    }
    state.counters["slowest_frame_ms"] = {std::ranges::max(secondsByFrame) * 1000,
                                          benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BoardInLargeBlast)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Sets up, shows for one frame and clears a clear level of as many lines of plain blocks as the argument
/// says; the slide over a tall map that follows the set-up is play, not load, and is left out. The time per
/// line stays the same from the tallest shipped map to the tallest a board can hold and past it, so a level's
/// load grows with its size, not with its square.
void BoardOfManyLines(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    treasure::Level level{.starScore = {1'000'000, 1'000'000, 1'000'000}};
    level.data.assign(lines, {1, 2, 4, 8, 16, 1, 2, 4, 8});
    support::BoardStage stage;
    treasure::GameView::randomArray() = treasure::kColours;
    for (auto _ : state) {
        stage.core().init();
        stage.core().SetMap(level);
        stage.frames();
        stage.core().Clear();
    }
    state.counters["seconds_per_100_lines"] =
        benchmark::Counter(static_cast<double>(lines) / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BoardOfManyLines)->Arg(33)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
