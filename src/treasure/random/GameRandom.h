#pragma once

#include <vector>

#include "treasure/random/V0.h"

namespace treasure {

class GameMapData;

/// Holds a level's generator and decides what a refill brings.
class GameRandom {
public:
    GameRandom(const Level& level, int seed) : generator_(level, seed) {}

    V0& generator() { return generator_; }
    /// The codes for that many empty cells. `randomPet` allows topping treasures up to their minimum.
    std::vector<int> Random(const GameMapData& board, int emptyCount, bool randomPet);

private:
    void topUpTreasures(std::vector<int>& codes, int onBoard, int emptyCount);

    V0 generator_;
};

}  // namespace treasure
