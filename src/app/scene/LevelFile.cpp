/*
 * Finds level files by bare name, preferring the downloaded copy, and accepts a copy only if it
 * parses as a level. A copy that fails is thrown as a `DataFileError`, which the public methods
 * turn into an empty or false result. They share one set of refused names, so a file reported by
 * one is not reported again by another.
 */
#include "app/scene/LevelFile.h"

#include <set>

#include "foundation/FileUtil.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace app {
namespace {

using foundation::DataFileError;
using foundation::FileUtil;

/// The level files that have been refused in this run: each says why once, however often it is asked for.
struct Refused : std::set<std::string> {};

void refuse(const std::string& name, std::string_view why) {
    // `insert` succeeds only the first time, so a second, different reason for the same name is
    // dropped.
    if (rt::scoped<Refused>().insert(name).second) rt::log("[LevelFile] {}", why);
}

/// Why a copy is refused, which can quote the file.
std::string reasonOf(const DataFileError& error) {
    return rt::clipped(error.what());
}

treasure::Level readCopy(const std::string& path, bool downloaded) {
    std::string problem;
    auto level = treasure::Level::read(
        downloaded ? FileUtil::readStrorageJSON(path) : FileUtil::readJSON(path), problem);
    if (!level) throw DataFileError(path, problem);
    return std::move(*level);
}

std::optional<treasure::Level> readNamed(const std::string& name, std::string* whyNot = nullptr) {
    std::string refusal;
    try {
        auto level = FileUtil::readPreferringDownload("Level/" + name, readCopy, &refusal);
        if (!refusal.empty()) refuse(name, refusal + "; using the shipped copy");
        return level;
    } catch (const DataFileError& error) {
        // When both copies fail, the reason for the download comes first and that for the shipped
        // copy follows.
        std::string why = refusal.empty() ? reasonOf(error) : refusal + "; " + reasonOf(error);
        if (!whyNot) {
            refuse(name, why);
        } else if (rt::scoped<Refused>().insert(name).second) {
            *whyNot = std::move(why);
        }
        return std::nullopt;
    }
}

}  // namespace

std::string LevelFile::fileName(int level) {
    return fmt::format("{}.json", level);
}

std::optional<treasure::Level> LevelFile::read(int level, std::string* whyNot) {
    return readNamed(fileName(level), whyNot);
}

std::optional<treasure::Level> LevelFile::readQuest(int level, int questId) {
    // Quest 3 of level 12 is `12_3.json`.
    return readNamed(fmt::format("{}_{}.json", level, questId));
}

bool LevelFile::hasPlayableDownload(int level) {
    const std::string name = fileName(level);
    // A file that was never downloaded is no refusal, so it leaves no line.
    if (!FileUtil::hasDownload(rt::storagePath(name))) return false;
    try {
        std::string problem;
        if (treasure::Level::parse(FileUtil::readStorageText(name), problem)) return true;
        throw DataFileError(rt::storagePath(name), problem);
    } catch (const DataFileError& error) {
        refuse(name, reasonOf(error));
        return false;
    }
}

}  // namespace app
