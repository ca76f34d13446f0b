#pragma once

#include "treasure/rules/MapDataBase.h"

namespace treasure {

/// The board, with the queries through which a piece finds what it reaches.
class GameMapData : public MapDataBase {
public:
    // The pieces that accept the actor.
    /// In the 3 x 3 square centred on it.
    UnitList GetAround(const Unit& actor) const;
    /// Above, left, right and below, in that order.
    UnitList GetAround4(const Unit& actor) const;
    /// In its line.
    UnitList GetHorizontal(const Unit& actor) const;
    /// In its column, within the window.
    UnitList GetVertical(const Unit& actor) const;

    /// The piece, then its group and the cages and boxes that the group touches; empty without a group.
    UnitList GetSameUnit(const Unit& origin) const;
    /// The window's pieces of the orb's colour, each followed by the cages beside it; a cage may repeat.
    UnitList GetBallErase(const Unit& orb) const;

    /// Whether the cell's piece has a neighbour of its Type, both outside cages and boxes.
    bool checkSameErase(int line, int row, bool checkEndline = true) const;
    /// Whether a tap on the cell would erase something.
    bool checkErase(int line, int row, bool checkEndline = true) const;
    /// Whether the window still offers a tap.
    bool CheckCanErase() const;

private:
    struct Fill;

    UnitList accepting(const Unit& actor, Cell first, Cell last) const;
    Cell nextPastGaps(Cell from, Cell step) const;
    void fillFrom(Cell cell, Fill& fill) const;
    void addCagesBeside(Cell cell, UnitList& list) const;
};

}  // namespace treasure
