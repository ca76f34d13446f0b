#include "app/scene/LevelFile.h"

#include "foundation/FileUtil.h"
#include "runtime/core/Log.h"

namespace app {
namespace {

using foundation::FileUtil;

treasure::Level readCopy(const std::string& path, bool downloaded) {
    std::string problem;
    auto level = treasure::Level::read(
        downloaded ? FileUtil::readStrorageJSON(path) : FileUtil::readJSON(path), problem);
    if (!level) throw foundation::DataFileError(path, problem);
    return std::move(*level);
}

std::optional<treasure::Level> readNamed(const std::string& name) {
    try {
        return FileUtil::readPreferringDownload("Level/" + name, readCopy);
    } catch (const foundation::DataFileError& error) {
        rt::log("[LevelFile] {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<treasure::Level> LevelFile::read(int level) {
    return readNamed(fmt::format("{}.json", level));
}

std::optional<treasure::Level> LevelFile::readQuest(int level, int questId) {
    return readNamed(fmt::format("{}_{}.json", level, questId));
}

}  // namespace app
