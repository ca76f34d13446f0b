/*
 * Reads levels on demand and keeps each parsed one in a map that lasts for the run. A copy that
 * cannot be parsed is reported by an exception, which ends in the public function as a log entry
 * and a null result.
 */
#include "data/levels/LevelFile.h"

#include <map>

#include "foundation/FileUtil.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

using foundation::FileUtil;

// Adding to a std::map does not move its elements, so pointers already handed out stay valid as
// more levels are read.
struct Levels : std::map<int, treasure::Level> {};

treasure::Level readCopy(const std::string& path, bool downloaded) {
  std::string problem;
  auto level = treasure::Level::read(downloaded ? FileUtil::readStrorageJSON(path) : FileUtil::readJSON(path), problem);
  if (!level) throw foundation::DataFileError(path, problem);
  return std::move(*level);
}

}  // namespace

const treasure::Level* readLevelFile(int level) {
  auto& levels = rt::scoped<Levels>();
  if (const auto found = levels.find(level); found != levels.end()) return &found->second;
  try {
    const std::string shippedPath = fmt::format("Level/{}.json", level);
    return &levels.emplace(level, FileUtil::readPreferringDownload(shippedPath, readCopy)).first->second;
  } catch (const foundation::DataFileError& error) {
    rt::reportMissing("file", error.what());
    // Nothing is kept for a failed level, so the next call tries to read it again.
    return nullptr;
  }
}

}  // namespace data
