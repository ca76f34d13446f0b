/*
 * Settles treasures and eaters once the board is at rest. An eater's afterErase may store a
 * treasure in eatPet, and its Destroy later returns that treasure to the cell or, at the floor,
 * reports it to the level data.
 */
#include "treasure/unit/Pet.h"

#include <utility>

#include "treasure/rules/Engine.h"

namespace treasure {
namespace {

bool isAtBottom(const Unit& unit, const GameMapData& board) {
    const UnitPtr& below = board.GetUnderUnit(unit.Line, unit.Row, false);
    return below && below->Type() == FloorType;
}

}  // namespace

UnitList Pet::afterErase(const GameMapData& board) {
    return isAtBottom(*this, board) ? UnitList{shared_from_this()} : UnitList{};
}

UnitPtr EatPet::Destroy(Engine& engine, bool lost) {
    if (lost) return nullptr;
    UnitPtr swallowed = std::exchange(eatPet, nullptr);
    if (!isAtBottom(*this, engine.board())) return swallowed;
    engine.data().LostSpecialUnit(swallowed.get());
    return nullptr;
}

UnitList EatPet::afterErase(const GameMapData& board) {
    // Tested before swallowing, so an eater on firm ground goes rather than eats.
    if (IsFloorType(board.GetUnderUnit(Line, Row, false).get())) return {shared_from_this()};
    if (eatPet) return {};
    const UnitList around = board.GetAround4(*this);
    // Only the first neighbour is considered, and not one on a higher-numbered line.
    if (around.empty() || around.front()->Line > Line || around.front()->RealType() != PetType) return {};
    eatPet = around.front();
    return {eatPet};
}

UnitPtr EatPet::clone() const {
    auto copy = copyOf(*this);
    // The plain copy still points to the same treasure, which two boards would then share.
    if (eatPet) copy->eatPet = eatPet->clone();
    return copy;
}

bool hasSwallowed(const Unit* unit) {
    return unit && unit->RealType() == EatPetType && static_cast<const EatPet*>(unit)->eatPet;
}

}  // namespace treasure
