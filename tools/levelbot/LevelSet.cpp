/*
 * Finds level files by number and shares work on them among threads. The workers draw numbers from
 * one atomic counter, so each number is handed out once and a slow level does not hold up the
 * rest.
 */
#include "levelbot/LevelSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace levelbot {

std::filesystem::path contentFolder() {
    return CONTENT_FOLDER;
}

std::filesystem::path levelFile(const std::filesystem::path& folder, int number) {
    return folder / fmt::format("{}.json", number);
}

int countLevels(const std::filesystem::path& folder) {
    int count = 0;
    while (std::filesystem::exists(levelFile(folder, count + 1))) ++count;
    return count;
}

void forEachLevel(int first, int last, const std::function<void(int)>& work) {
    std::atomic<int> next = first, done = 0;
    const auto worker = [&] {
        for (int number = next++; number <= last; number = next++) {
            work(number);
            fmt::print(stderr, "\r{} of {} levels", ++done, last - first + 1);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; one worker is then still
    // started.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& running : workers) running = std::async(std::launch::async, worker);
    // Waits for all workers before get can rethrow, so the line break follows the last progress
    // output.
    for (auto& running : workers) running.wait();
    fmt::print(stderr, "\n");
    for (auto& running : workers) running.get();
}

}  // namespace levelbot
