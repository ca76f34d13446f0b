/*
 * Fills a ranking entry from a server record and answers for its scores and stars. Loading updates
 * rather than replaces: fields that are missing, empty or zero leave the old values, and levels
 * absent from the record keep their results.
 */
#include "data/player/Friend.h"

#include <nlohmann/json.hpp>

#include "data/save/SaveFormat.h"
#include "foundation/JsonFields.h"

namespace data {
namespace {

using foundation::intField;

constexpr int kRankedLevels = 100;

void takeText(const rt::Json& record, const char* key, std::string& target) {
    if (std::string text = foundation::textField(record, key); !text.empty()) target = std::move(text);
}

}  // namespace

void Friend::initData(const rt::Json& record) {
    takeText(record, "id", id);
    takeText(record, "nk", name);
    takeText(record, "url", pic);
    // Zero counts as not given, so a record cannot set the level or the brag mark back to 0.
    if (const int level = intField(record, "max_lv")) maxLevel = level;
    if (const int mark = intField(record, "brg")) brg = mark;
    const rt::Json levels = foundation::objectField(record, "lvData");
    for (const auto& [level, result] : readLevelRecords(levels)) {
        // The two marks are read from the raw object under the level number as text, and any
        // nonzero value becomes 1.
        const rt::Json marks = foundation::objectField(levels, std::to_string(level));
        fLevelData[level].setData(level, result.score, result.stars, result.fail, intField(marks, "als") != 0,
                                  intField(marks, "brg") != 0);
    }
}

int Friend::getLevelScore(int level) const {
    const auto found = fLevelData.find(level);
    return found == fLevelData.end() ? 0 : found->second.getScore();
}

int Friend::getTotalStars() const {
    int total = 0;
    for (const auto& [level, result] : fLevelData) {
        // Levels outside 1 to 100 add nothing.
        if (level >= 1 && level <= kRankedLevels) total += result.getStars();
    }
    return total;
}

}  // namespace data
