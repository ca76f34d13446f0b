/*
 * Computes points purely from the piece codes in a list, without touching any state. Calc chooses
 * its formula by the front piece, so the order of an erase list matters; the after-fall scores are
 * split so that treasures can be kept apart from keys and chains.
 */
#include "treasure/rules/GameScoreHelper.h"

#include <algorithm>

#include "treasure/unit/Unit.h"

namespace treasure {
namespace {

int countOf(const UnitList& list, int realType) {
    return static_cast<int>(std::ranges::count(list, realType, &Unit::RealType));
}

int groupScore(const UnitList& list) {
    const int cages = countOf(list, kCageCode) + countOf(list, kLockCageCode);
    const int members = static_cast<int>(list.size()) - cages;
    const int multiplier = 2 * countOf(list, kDoubleCode) + 3 * countOf(list, kTripleCode);
    // Five members and one cage give 10 + 250 = 260, or 520 if one member is a double. A double
    // and a triple together multiply by 5, not 6.
    const int points = cages * GameScoreHelper::RemoveCage +
                       countOf(list, kChestCode) * GameScoreHelper::OpenChest +
                       members * members * GameScoreHelper::RemovingBlockBase;
    return points * std::max(multiplier, 1);
}

}  // namespace

int GameScoreHelper::Calc(const UnitList& list, bool useItem) {
    if (list.empty()) return 0;
    const int first = list.front()->RealType();
    const int length = static_cast<int>(list.size());
    // The booster's own piece is not paid: with six others the list scores 60.
    if (useItem) return first == KeyType ? 0 : (length - 1) * RemovingBlockBase;
    if (IsNormalType(first) || list.front()->IsBasic()) return groupScore(list);
    if (first == kOrbCode) return length * ColourPopScore;
    if (first == BombType) return BombScore;
    return first == HorizontalType || first == HorizontalBlockType ? HorizontalScore : 0;
}

int GameScoreHelper::AfterEaseCalc(const UnitList& list) {
    return countOf(list, KeyType) * ActivatingKey + countOf(list, ChainLocksType) * RemoveChainLock;
}

int GameScoreHelper::AfterEasePetCalc(const UnitList& list) {
    return countOf(list, PetType) * NormalTreasure;
}

}  // namespace treasure
