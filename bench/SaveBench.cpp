#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "runtime/store/FileDescriptor.h"
#include "runtime/store/LocalStore.h"
#include "support/Harness.h"

namespace {

constexpr int kLevels = 320;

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
