/*
 * Holds the level results and the star thresholds in two maps keyed by level number. Stored
 * records are merged in with the better values kept, while an update of a single level overwrites
 * its entry and hands the whole map to storage. The totals combine these results with the highest
 * unlocked level of the live player, so the player has to be loaded before they are asked for.
 */
#include "data/levels/LevelDataManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "runtime/core/Scope.h"

namespace data {

LevelDataManager& LevelDataManager::getInstence() {
    return rt::scoped<LevelDataManager>();
}

int LevelDataManager::initULevelData(const LevelRecords& records) {
    int bestLevel = 0;
    for (const auto& [level, record] : records) {
        // Records without stars do not raise the result: level 1 with 3 stars and level 2 with 0
        // return 1.
        if (record.stars != 0) bestLevel = std::max(bestLevel, level);
        LevelData& held = uLevelData_[level];
        // Score and stars are compared separately, so a held 500 with 3 stars and a stored 800
        // with 2 become 800 with 3.
        held.setData(level, std::max(record.score, held.getScore()), std::max(record.stars, held.getStars()),
                     record.fail,
                     /*als=*/1);
    }
    return bestLevel;
}

void LevelDataManager::setSigleULevelData(int level, int score, int stars) {
    uLevelData_[level].setData(level, score, stars);
    LevelRecords records;
    for (const auto& [number, held] : uLevelData_) {
        // The results are walked in rising level order, so the end is the right hint for each
        // insertion.
        records.emplace_hint(records.end(), number, LevelRecord{held.getScore(), held.getStars()});
    }
    Storage::saveLevelData(std::move(records));
}

int LevelDataManager::scoreToStar(int level, int score) const {
    const auto found = levelScoreArray_.find(level);
    if (found == levelScoreArray_.end()) return 0;
    // Counts down from the top threshold, and reaching a threshold exactly is enough. With 100,
    // 200 and 300, a score of 250 misses the third and gives 2.
    int stars = static_cast<int>(found->second.size());
    while (stars > 0 && score < found->second[stars - 1]) --stars;
    return stars;
}

int LevelDataManager::getScoreByLevel(int level) const {
    const LevelData* record = find(level);
    return record ? record->getScore() : 0;
}

int LevelDataManager::getStarsByLevel(int level) const {
    const LevelData* record = find(level);
    return record ? record->getStars() : 0;
}

int LevelDataManager::getMaxFinishLevel() const {
    const int highest = user().getMaxLevel();
    return getStarsByLevel(highest) > 0 ? highest : highest - 1;
}

int LevelDataManager::getAllStars() const {
    const int highest = user().getMaxLevel();
    // The highest level may still be unplayed, so it adds only what it has earned. With 4 as the
    // highest, 3 stars on level 1, 2 on level 3 and no other records, the total is 0 + 3 + 1 + 2 =
    // 6.
    int total = getStarsByLevel(highest);
    for (int level = 1; level < highest; ++level) {
        const LevelData* record = find(level);
        total += record ? record->getStars() : 1;
    }
    return total;
}

void LevelDataManager::reset() {
    uLevelData_.clear();
    levelScoreArray_.clear();
}

const LevelData* LevelDataManager::find(int level) const {
    const auto found = uLevelData_.find(level);
    return found == uLevelData_.end() ? nullptr : &found->second;
}

}  // namespace data
