#pragma once

#include <optional>
#include <vector>

#include "treasure/random/GameRandom.h"
#include "treasure/rules/MapDataBase.h"

namespace treasure {

/// Builds pieces from cell codes, and makes a level's random choices.
class LevelBuilder {
public:
    static constexpr int SplitBase = 256;

    struct VirusSpread {
        UnitPtr from;
        UnitPtr to;
    };

    explicit LevelBuilder(Engine& engine) : engine_(engine), random_(Level{}, 0) {}
    /// Goes on with the sequence of `other`, for another engine.
    LevelBuilder(Engine& engine, const LevelBuilder& other) : engine_(engine), random_(other.random_) {}

    /// Starts the level's sequence from `seed` and builds its board.
    UnitGrid getLevel(const Level& level, int seed);
    /// Starts the sequence anew.
    void reseed(int seed) { random_.generator().reseed(seed); }
    /// The piece of a code, told its cell but not put on the board; null when the code builds nothing.
    UnitPtr CreateUnit(int line, int row, int code);
    UnitPtr InternalCreateUnit(int code);

    bool isDropDown() const;
    /// The refill codes for that many empty cells; none on a clear level.
    std::vector<int> Random(int emptyCount, bool randomPet);
    /// A virus and the diagonal neighbour that it infects.
    std::optional<VirusSpread> RandomVirus();
    /// Up to `n` different blocks to turn into bombs.
    UnitList RandomBomb(int n);

    /// Keeps a colour mask as the block's Type instead of drawing a colour from it.
    bool EditMode = false;

private:
    UnitPtr createBase(int base);
    UnitPtr takeAtRandom(UnitList& candidates);

    Engine& engine_;
    GameRandom random_;
};

}  // namespace treasure
