#pragma once

#include <memory>
#include <vector>

namespace treasure {

class Engine;
class GameMapData;
class Unit;

using UnitPtr = std::shared_ptr<Unit>;
using UnitList = std::vector<UnitPtr>;

/// The four reactions that are the whole of a piece's rules. Pieces are handed the board instead of
/// keeping it, so that a board can be copied.
class IUnit {
public:
    virtual ~IUnit() = default;

    /// Whether this piece goes, or takes a hit, when `actor` acts on it.
    virtual bool Action(const Unit& actor) const = 0;
    /// The piece leaves its cell, erased or lost off the top line. Returns what takes the cell, if anything.
    virtual UnitPtr Destroy(Engine& engine, bool lost) = 0;
    /// What a tap on the piece, or its turn as a queued special, erases.
    virtual UnitList getErase(const GameMapData& board) = 0;
    /// What the piece erases once the board has settled.
    virtual UnitList afterErase(const GameMapData& board) = 0;
};

}  // namespace treasure
