#pragma once

#include <vector>

namespace data {

/// An interrupted level. Fields are spelled as their stored keys; a "pet" is a treasure.
struct LevelSnapshot {
    int score = 0;
    int superItemScore = 0;
    int move = 0;  ///< moves used
    int blockoff = 0;
    int eraseBlock = 0;
    int lostBlock = 0;
    int allBlock = 0;
    int lostPet = 0;
    int savePet = 0;
    int allPet = 0;
    int buyMoveStep = 0;
    int userSelectSuperItem = 0;
    int selectLv = 0;  ///< the level number
    int seed = 0;
    std::vector<std::vector<int>> data;  ///< the board's cell codes, -1 for an empty cell
    std::vector<int> randomArr;  ///< the shown colour by colour code; empty when there is no permutation

    bool operator==(const LevelSnapshot&) const = default;
};

}  // namespace data
