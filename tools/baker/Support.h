#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

/// Ends the bake with a message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` in front of any error that it ends with.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

std::string readFile(const Path& path);
/// Reads JSON in which comments are allowed.
Json readJson(const Path& path);
/// Replaces a file whole, making its folder if need be.
void writeFile(const Path& path, std::string_view bytes);
/// The files directly in `folder` with that extension ("" for the folders), sorted; none if it is missing.
std::vector<Path> entriesIn(const Path& folder, std::string_view extension);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators);
uint64_t hashOf(std::string_view bytes);

/// Calls `work` for 0 to `count` - 1 on all cores; the first error is thrown once they have stopped.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace baker
