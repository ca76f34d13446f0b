/*
 * Decides what opens each layer and, through the result of Destroy, what is left in its cell.
 */
#include "treasure/unit/Layers.h"

#include "treasure/rules/Engine.h"

namespace treasure {

bool Cage::Action(const Unit& actor) const {
    return actor.RealType() != EatPetType && actor.RealType() != BusterType;
}

bool LockCage::Action(const Unit& actor) const {
    // An empty lock cage reports colour 1, so without the content check groups of that colour
    // would open it.
    return IsBombType(actor.Type()) || (getUnit() && IsBasicUnit(&actor) && actor.Type() == Type());
}

UnitPtr Glass::Destroy(Engine& engine, bool) {
    return engine.board().standsOnFloor(*this) ? getUnit() : nullptr;
}

UnitList Glass::afterErase(const GameMapData& board) {
    return board.standsOnFloor(*this) ? UnitList{shared_from_this()} : UnitList{};
}

bool Box::Action(const Unit& actor) const {
    if (!getUnit()) return true;
    return IsBasicUnit(&actor) ? getUnit()->Action(actor) : IsBombType(actor.RealType());
}

UnitPtr Box::Destroy(Engine&, bool lost) {
    // The layer sits in the high byte: 11 * 256 shifts back to 11, and the hit leaves a box of
    // layer 10.
    const int layer = RealType() >> 8;
    return lost || layer == Box0Type ? nullptr : std::make_shared<Box>(layer - 1, getUnit());
}

}  // namespace treasure
