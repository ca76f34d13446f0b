#pragma once

#include <memory>
#include <string>

#include "data/levels/LevelData.h"
#include "runtime/core/Json.h"

namespace data {

/// A player in the rankings.
struct Friend {
    std::string id;
    std::string name;
    std::string pic;  ///< the avatar's address
    int maxLevel = 0;
    int als = 0;  ///< 0 while a life may still be sent
    int brg = 0;  ///< 0 while a brag may still be sent
    LevelResults fLevelData;

    /// Takes the fields that a server friend record gives.
    void initData(const rt::Json& record);
    /// 0 without a record.
    int getLevelScore(int level) const;
    /// The stars of the first hundred levels.
    int getTotalStars() const;
};

struct FriendRank {
    std::shared_ptr<Friend> friend_;
    int rank = 0;  ///< from 1
};

}  // namespace data
