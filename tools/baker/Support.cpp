/*
 * Helpers for files, text, hashing and threads that the rest of the baker builds on. Files are
 * read and written as raw bytes, and what goes wrong leaves as an exception.
 */
#include "baker/Support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace baker {

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json readJson(const Path& path) {
    const std::string text = readFile(path);
    // The last two arguments make bad JSON throw and let comments pass. readFile stays outside
    // `within` because its own message already holds the path.
    return within(path.string(), [&] { return Json::parse(text, nullptr, true, true); });
}

void writeFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The bytes go to a neighbour file that is renamed at the end, so a write that fails halfway
    // leaves the old file as it was.
    const Path aside = path.string() + ".part";
    std::ofstream file(aside, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so an error in them shows in the test below, before the
    // rename.
    file.close();
    if (!file) fail("cannot write {}", path.string());
    std::filesystem::rename(aside, path);
}

std::vector<Path> entriesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (extension.empty() ? entry.is_directory() : entry.path().extension() == extension)
            found.push_back(entry.path());
    }
    // The iterator gives entries in no fixed order; sorting makes each bake go through them alike.
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Each character of `separators` counts alone: "1, 2" split at ", " gives "1" and "2". At the
    // last piece `end` is npos, so substr takes the rest and the next search ends the loop.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

uint64_t hashOf(std::string_view bytes) {
    // FNV-1a, then mixed so that the last bytes reach every bit.
    uint64_t hash = 0xcbf29ce484222325;
    // Unsigned, so that bytes above 127 are not sign-extended into the upper bits.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    return hash ^ (hash >> 31);
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // Workers draw their next index from this counter, so a slow item holds up only its own
    // worker. It is declared before the workers because they use it by reference.
    std::atomic<size_t> next = 0;
    // A count of 0 starts no worker, and the inner maximum covers systems that report 0 cores.
    std::vector<std::future<void>> workers(
        std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // `get` rethrows a worker's error. The other futures then wait for their threads as they are
    // destroyed, so no thread still uses the locals afterwards.
    for (auto& worker : workers) worker.get();
}

}  // namespace baker
