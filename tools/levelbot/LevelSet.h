#pragma once

#include <filesystem>
#include <functional>

namespace levelbot {

inline constexpr int kLevelsPerRegion = 20;

/// The repository's content folder.
std::filesystem::path contentFolder();
/// The file of a level in a folder of levels.
std::filesystem::path levelFile(const std::filesystem::path& folder, int number);
/// How many levels a folder holds, counted from 1 up to the first that is missing.
int countLevels(const std::filesystem::path& folder);

/// Runs `work` for each number on all cores, with a progress line on standard error. The first exception is
/// passed on.
void forEachLevel(int first, int last, const std::function<void(int)>& work);

}  // namespace levelbot
