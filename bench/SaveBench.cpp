#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "runtime/store/FileDescriptor.h"
#include "runtime/store/LocalStore.h"
#include "support/LevelPlayer.h"

namespace {

constexpr int kLevels = 320;
constexpr int kMostFramesOfATurn = 600;

/// The processor time of this thread, which the disk's waits are not part of.
double threadCpuMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

template <class Work>
double millisOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool writeAndSync(const rt::Path& path, const std::string& bytes) {
    const rt::FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    return ::write(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file.get()) == 0;
}

/// Stores a level result of a player who has won every level. The target for `beyond_ms` is under 1.
void SaveFullPlayer(benchmark::State& state) {
    const support::Harness harness;
    data::DataManager::getInstance().initData();
    auto& levels = data::LevelDataManager::getInstence();
    for (int level = 1; level <= kLevels; ++level) levels.setSigleULevelData(level, 50'000 + level, 3);
    const std::string bytes = rt::readFile(rt::storagePath("Quillmarsh1.save")).value();

    // The two take turns, so that a busy disk slows both alike. The score changes, or nothing would be
    // written.
    double save = 0, bare = 0;
    int score = 60'000;
    for (auto _ : state) {
        save += millisOf([&] { levels.setSigleULevelData(kLevels, ++score, 3); });
        bare += millisOf([&] {
            if (!writeAndSync(rt::storagePath("bare"), bytes)) state.SkipWithError("cannot write");
        });
    }
    const auto mean = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["save_ms"] = mean(save);
    state.counters["bare_ms"] = mean(bare);
    state.counters["beyond_ms"] = mean(save - bare);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(SaveFullPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A full board that refills in four colours and never runs out of moves.
support::LevelDraft endlessBoard() {
    std::vector<std::vector<int>> lines(9);
    for (int line = 0; line < 9; ++line) {
        for (int column = 0; column < 9; ++column) lines[line].push_back(1 << ((line / 2 + column) % 4));
    }
    return {.lines = lines,
            .stars = {900'000, 910'000, 920'000},
            .moves = 100'000,
            .refillColours = {1, 2, 4, 8}};
}

/// The frame in which a move of a level that is in the save settles and stores the level again, beside a
/// bare write of the same bytes. The target for `beyond_ms` and for `cpu_ms`, the processor time of the
/// frame, which leaves out the disk's waits, is under 1.
void MoveFrameWithItsRenewal(benchmark::State& state) {
    support::GameHarness game({.maxLevel = 38});
    support::LevelPlayer player(game);
    player.enter(38, endlessBoard());
    game.setActive(false);  // which stores the level
    game.setActive(true);
    if (!data::LastGameInfo::getStored()) state.SkipWithError("the level is not stored");
    bool wrote = false;
    rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL)).interceptWrites([&](rt::WriteStep step) {
        wrote = wrote || step == rt::WriteStep::Rename;
        return true;
    });

    double frame = 0, bare = 0, cpu = 0, cpuBeforeIt = 0;
    int renewals = 0;
    for (auto _ : state) {
        wrote = false;
        if (!player.startBotMove()) state.SkipWithError("no move");
        // The wall and processor times of the last frame of the turn, which stores it, and of the one before.
        double millis = 0, lastCpu = 0, previousCpu = 0;
        for (int left = kMostFramesOfATurn; left > 0 && !wrote; --left) {
            const double start = threadCpuMillis();
            millis = millisOf([&] { game.frames(); });
            previousCpu = std::exchange(lastCpu, threadCpuMillis() - start);
        }
        cpu += lastCpu;
        cpuBeforeIt += previousCpu;
        if (!wrote) state.SkipWithError("the move stored nothing");
        const std::string bytes = rt::readFile(game.folders().storage / "Quillmarsh1.save").value();
        frame += millis;
        bare += millisOf([&] {
            if (!writeAndSync(rt::storagePath("bare"), bytes)) state.SkipWithError("cannot write");
        });
        ++renewals;
        player.waitUntilSettled();
    }
    const auto mean = [&](double total) { return total / std::max(renewals, 1); };
    state.counters["frame_ms"] = mean(frame);
    state.counters["bare_ms"] = mean(bare);
    state.counters["beyond_ms"] = mean(frame - bare);
    state.counters["cpu_ms"] = mean(cpu);
    state.counters["cpu_of_the_frame_before_ms"] = mean(cpuBeforeIt);
    state.counters["renewals"] = renewals;
}
BENCHMARK(MoveFrameWithItsRenewal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

/// Opens a store of 350,000 top-level keys, as many as fit in one: the time that a start waits for it.
void OpenWideStore(benchmark::State& state) {
    const support::Harness harness;
    constexpr int kKeys = 350'000;
    rt::Json wide = rt::Json::object();
    for (int key = 0; key < kKeys; ++key)
        wide.get_ref<rt::Json::object_t&>().emplace_back(std::to_string(key), 0);
    const std::string bytes = wide.dump();
    const rt::Path file = rt::storagePath("wide.save");
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeAndSync(file, bytes)) state.SkipWithError("cannot write");
        state.ResumeTiming();
        const rt::LocalStore store(file);
        benchmark::DoNotOptimize(store.file());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(OpenWideStore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
