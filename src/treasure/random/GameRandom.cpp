#include "treasure/random/GameRandom.h"

#include <algorithm>

#include "treasure/rules/GameMapData.h"

namespace treasure {

void GameRandom::topUpTreasures(std::vector<int>& codes, int onBoard, int emptyCount) {
    const auto need = [&](int min, int max) {
        return max == 0 || onBoard > max ? 0 : std::clamp(min - onBoard, 0, emptyCount);
    };
    const int chests = need(generator_.petCageMin(), generator_.petCageMax());
    for (int i = 0; i < chests; ++i) codes.push_back(generator_.RandomColorType(kChestCode));
    if (chests == 0) codes.assign(need(generator_.petMin(), generator_.petMax()), PetType);
}

std::vector<int> GameRandom::Random(const GameMapData& board, int emptyCount, bool randomPet) {
    int orbs =
        board.GetUnitCount([](const Unit* unit) { return unit && unit->RealType() == kOrbCode; }, false);
    const int treasures = board.GetUnitCount(countsAsTreasure, false);

    std::vector<int> codes;
    codes.reserve(emptyCount);
    const auto open = [&] { return emptyCount - static_cast<int>(codes.size()); };

    if (randomPet && emptyCount >= 2) topUpTreasures(codes, treasures, emptyCount);
    int treasureBudget =
        generator_.petCageMax() + generator_.petMax() - treasures - static_cast<int>(codes.size());
    for (; generator_.ballMax() != 0 && orbs < generator_.ballMin() && open() > 0; ++orbs) {
        codes.push_back(generator_.RandomColorType(kOrbCode));
    }
    int orbBudget = generator_.ballMax() - orbs;

    for (int draws = open(); draws > 0; --draws) {
        const RefillEntry& drawn = generator_.RandomAllType();
        if (const int code = drawn.code(); code > 0) {
            codes.push_back(code);
        } else if (drawn.key == "petCage" && treasureBudget-- > 0) {
            codes.push_back(generator_.RandomColorType(kChestCode));
        } else if (drawn.key == "pet" && treasureBudget-- > 0) {
            codes.push_back(PetType);
        } else if (drawn.key == "ball" && orbBudget-- > 0) {
            codes.push_back(generator_.RandomColorType(kOrbCode));
        }
    }
    while (open() > 0) codes.push_back(generator_.RandomColorType());
    generator_.RandVector(codes);
    return codes;
}

}  // namespace treasure
