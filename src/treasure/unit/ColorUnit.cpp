/*
 * Decides what erases a coloured block and what its own tap takes along, with the chest as a
 * stricter variant that releases its treasure when destroyed.
 */
#include "treasure/unit/ColorUnit.h"

#include <algorithm>

#include "treasure/rules/Engine.h"
#include "treasure/unit/Pet.h"

namespace treasure {

bool ColorUnit::Action(const Unit& actor) const {
    if (IsBombType(actor.RealType()) || actor.Type() == BusterType) return true;
    return actor.Type() == Type() && IsBasicUnit(this) &&
           (IsBasicUnit(&actor) || actor.RealType() == kOrbCode);
}

UnitList ColorUnit::getErase(const GameMapData& board) {
    UnitList list = board.GetSameUnit(*this);
    // Fixed before the loop appends, so a line block swept in by another's line does not set off
    // its own: a group of 4 grown to 9 still checks 4.
    const std::size_t groupSize = list.size();
    for (std::size_t i = 0; i < groupSize; ++i) {
        if (list[i]->Type() != HorizontalBlockType) continue;
        for (UnitPtr& unit : board.GetHorizontal(*list[i])) {
            if (std::ranges::find(list, unit) == list.end()) list.push_back(std::move(unit));
        }
    }
    return list;
}

PetCage::PetCage(int colour) : ColorUnit(PetCageType, colour, std::make_shared<Pet>()) {}

bool PetCage::Action(const Unit& actor) const {
    return actor.Type() != BusterType && ColorUnit::Action(actor);
}

UnitPtr PetCage::Destroy(Engine& engine, bool lost) {
    getUnit()->moveTo(cell());
    // A chest lost off the top takes its treasure with it.
    if (!lost) engine.PushCacheBlock(Row, getUnit());
    return nullptr;
}

}  // namespace treasure
