#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "app/scene/GameController.h"
#include "runtime/display/Screen.h"
#include "support/GameHarness.h"
#include "support/LevelPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

/// The work of a start, from launch to the start button, which the 7 s splash must hide. Aim: under 1 s of
/// CPU.
void StartUpToTitle(benchmark::State& state) {
    for (auto _ : state) {
        const double before = cpuSeconds();
        support::GameHarness game;
        game.toTitle();
        state.SetIterationTime(cpuSeconds() - before);
    }
}
BENCHMARK(StartUpToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// A frame of the map at rest, with its top and bottom bars: the game's own code, without the GPU. Aims: 1 ms
/// and 40 draw calls.
void MapFrame(benchmark::State& state) {
    support::GameHarness game({.maxLevel = 150, .gems = 100});
    game.toMap();
    game.advance(2);
    rt::Screen& screen = rt::service<rt::Screen>();
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        screen.step();
        drawCalls = std::max(drawCalls, screen.paint().batches.size());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(MapFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

/// Resident memory while 200 levels are entered, played a little and left in one run. Aim: flat.
void TwoHundredLevels(benchmark::State& state) {
    constexpr int kLevels = 200;
    for (auto _ : state) {
        support::GameHarness game({.maxLevel = kLevels});
        support::LevelPlayer player(game);
        double afterTen = 0;
        for (int level = 1; level <= kLevels; ++level) {
            game.enterLevel(level);
            player.waitForStart();
            player.playBotMove();
            app::GameController::getInstance().exitGame();
            game.settle();
            if (level == 10) afterTen = residentMegabytes();
        }
        state.counters["rss_after_10_mb"] = afterTen;
        state.counters["rss_after_200_mb"] = residentMegabytes();
    }
}
BENCHMARK(TwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
