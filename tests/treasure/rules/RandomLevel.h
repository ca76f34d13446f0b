/*
 * Draws a whole level from one random stream, so the level depends on the generator's state alone.
 * An added or moved draw shifts the draws after it, and with them the level that a seed gives. A
 * cell is either the plain 7 or a base code with up to two layers added to it.
 */
#pragma once

#include "foundation/Random.h"
#include "treasure/rules/Level.h"

namespace treasure {

/// A level of any kind and height, mostly blocks, with every base code and layer somewhere among the rest.
inline Level randomLevel(foundation::Random& random) {
    const auto below = [&](int n) { return random.getNextInt() % n; };
    const auto anyCode = [&] {
        // An entry listed twice is drawn twice as often: 132 comes up in 2 of 19 picks from this
        // list.
        constexpr int kOthers[] = {0,   0,   16,  31,  32,  65,  67,  72,  128, 132,
                                   132, 136, 204, 240, 251, 253, 253, 254, 255};
        constexpr int kLayers[] = {1, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 19};
        constexpr int kOuterLayers[] = {1, 2, 5, 8, 11};
        const int kind = below(3);
        const int base = kind == 0   ? 7
                         : kind == 1 ? BombType + below(13)
                                     : kOthers[below(std::size(kOthers))];
        const int layer = below(2) ? 0 : kLayers[below(std::size(kLayers))];
        // Applying layerCode twice puts this layer outside the first one. PetCageType gets none.
        const int outer = layer == PetCageType || below(6) ? 0 : kOuterLayers[below(std::size(kOuterLayers))];
        return base + layerCode(layer) + layerCode(layerCode(outer));
    };
    Level level{.dropdown = below(2) == 0, .starScore = {below(6000), 8000, 9000}};
    // One level in three is 7 to 20 lines high instead.
    level.data.resize(below(3) ? DefaultScreenLine : 7 + below(14));
    const int oddPercent = 5 + below(40);
    for (auto& line : level.data) {
        for (int& code : line) code = below(100) < oddPercent ? anyCode() : 7;
    }
    level.securenum = below(2);
    if (level.dropdown) {
        level.move = below(25);
        level.random = {{"1", 30},        {"2", 30}, {"12", 30}, {"pet", 2, 1, 2}, {"petCage", 2, 0, 1},
                        {"ball", 1, 0, 1}};
        level.random.push_back({std::to_string(anyCode()), 4});
    }
    return level;
}

}  // namespace treasure
