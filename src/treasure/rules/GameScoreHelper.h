#pragma once

#include "treasure/unit/IUnit.h"

namespace treasure {

/// Every score formula.
struct GameScoreHelper {
    static constexpr int RemovingBlockBase = 10;
    static constexpr int RemoveCage = 10;
    static constexpr int OpenChest = 100;
    static constexpr int ColourPopScore = 20;
    static constexpr int BombScore = 100;
    static constexpr int HorizontalScore = 200;
    static constexpr int ActivatingKey = 100;
    static constexpr int RemoveChainLock = 10;
    static constexpr int NormalTreasure = 1000;
    static constexpr int LeftMovesScore = 1000;
    static constexpr int GameProgressBase = 10000;
    static constexpr int GameAllEraseAward = 10000;
    static constexpr int SpecialTreasure = 2000;

    /// The points of an erase list, which starts with the tapped piece or the booster's piece.
    static int Calc(const UnitList& list, bool useItem);
    /// The points of the keys and chains of an after-fall list.
    static int AfterEaseCalc(const UnitList& list);
    /// The points of the treasures of an after-fall list.
    static int AfterEasePetCalc(const UnitList& list);
};

}  // namespace treasure
