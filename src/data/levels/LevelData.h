#pragma once

#include <map>
#include <string>

#include "app/EncryptInteger.h"

namespace data {

/// A player's result on one level.
class LevelData {
public:
    void setData(int level, int score, int stars, int fail = 0, int als = 0, int brg = 0) {
        level_.setValue(level);
        setScore(score);
        setStars(stars);
        fail_ = fail;
        als_ = als;
        brg_ = brg;
    }

    int getLevel() const { return level_.getValue(); }
    int getScore() const { return score_.getValue(); }
    void setScore(int score) { score_.setValue(score); }
    int getStars() const { return stars_.getValue(); }
    void setStars(int stars) { stars_.setValue(stars); }
    int getFail() const { return fail_; }
    /// The ranking's marks: a life was sent; a brag was sent.
    int getAls() const { return als_; }
    int getBrg() const { return brg_; }

    int globaIndex = 0;
    std::string percentNum;

private:
    app::EncryptInteger level_, score_, stars_;
    int fail_ = 0;
    int als_ = 0;
    int brg_ = 0;
};

/// Results by level number.
using LevelResults = std::map<int, LevelData>;

}  // namespace data
