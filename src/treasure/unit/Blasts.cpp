/*
 * Works out which pieces each blast or tool erases. A non-empty result includes the acting piece
 * itself, through shared_from_this, so it must already be owned by a shared_ptr.
 */
#include "treasure/unit/Blasts.h"

#include "treasure/rules/GameMapData.h"

namespace treasure {

UnitList Bomb::getErase(const GameMapData& board) {
    UnitList list = board.GetAround(*this);
    // A bomb on the board may go off alone; a booster is not wasted like that.
    if (!list.empty() || board.holds(*this)) list.push_back(shared_from_this());
    return list;
}

UnitList Horizontal::getErase(const GameMapData& board) {
    UnitList list = board.GetHorizontal(*this);
    list.push_back(shared_from_this());
    return list;
}

UnitList Vertical::getErase(const GameMapData& board) {
    UnitList list = board.GetVertical(*this);
    if (!list.empty()) list.push_back(shared_from_this());
    return list;
}

UnitList Ball::getErase(const GameMapData& board) {
    // A ball that is not on the board needs a coloured block in its target cell.
    if (!board.holds(*this) && !IsBasicUnit(board.GetUnit(Line, Row).get())) return {};
    UnitList list{shared_from_this()};
    for (UnitPtr& unit : board.GetBallErase(*this)) {
        // Cages go whatever their colour; other pieces must be basic and accept this ball's
        // colour.
        if (unit->RealType() == kCageCode || (unit->IsBasic() && unit->Action(*this))) {
            list.push_back(std::move(unit));
        }
    }
    return list;
}

UnitList Pliers::getErase(const GameMapData& board) {
    UnitList list = board.getAllCage();
    list.insert(list.begin(), shared_from_this());
    return list;
}

UnitList BlockBuster::getErase(const GameMapData& board) {
    const UnitPtr& target = board.GetUnit(Line, Row);
    // A chest refuses the drill, so aiming at one gives an empty list, as an empty cell does.
    if (!target || !target->Action(*this)) return {};
    return {shared_from_this(), target};
}

}  // namespace treasure
