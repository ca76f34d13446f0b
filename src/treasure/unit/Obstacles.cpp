/*
 * Supplies the board-wide effect of a landed key and the group that a tapped virus takes.
 */
#include "treasure/unit/Obstacles.h"

#include "treasure/rules/GameMapData.h"

namespace treasure {

UnitList Key::afterErase(const GameMapData& board) {
    if (!board.standsOnFloor(*this)) return {};
    UnitList list = board.GetAllUnitByRealType(ChainLocksType);
    list.push_back(shared_from_this());
    return list;
}

UnitList Virus::getErase(const GameMapData& board) {
    return board.GetSameUnit(*this);
}

}  // namespace treasure
