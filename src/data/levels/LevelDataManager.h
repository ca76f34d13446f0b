#pragma once

#include <array>

#include "data/levels/LevelData.h"
#include "data/save/SaveRecords.h"

namespace data {

/// The player's progress through the levels.
class LevelDataManager {
public:
    static LevelDataManager& getInstence();

    /// Merges stored records in, keeping the better score and stars. Returns the highest of their levels with
    /// stars.
    int initULevelData(const LevelRecords& records);
    /// Sets a level's record to exactly these values and stores all records.
    void setSigleULevelData(int level, int score, int stars);
    /// Keeps the scores that earn one, two and three stars.
    void setSingleLevelScoreData(int level, const std::array<int, 3>& thresholds) {
        levelScoreArray_[level] = thresholds;
    }

    /// 0 for a level that has not been entered in this run.
    int scoreToStar(int level, int score) const;
    /// 0 without a record.
    int getScoreByLevel(int level) const;
    int getStarsByLevel(int level) const;
    /// The highest unlocked level when it has stars, else the one below.
    int getMaxFinishLevel() const;
    /// The stars of all unlocked levels; a passed level without a record counts one.
    int getAllStars() const;

    const LevelResults& getLvData() const { return uLevelData_; }
    void reset();

private:
    const LevelData* find(int level) const;

    LevelResults uLevelData_;
    std::map<int, std::array<int, 3>> levelScoreArray_;
};

}  // namespace data
