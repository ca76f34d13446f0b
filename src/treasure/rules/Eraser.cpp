/*
 * Removes pieces and passes them to the counters. listFor separates what goes now from the blasts
 * and orbs that go off later, which nextSpecial hands out first come, first served. Removals go
 * through destroy, which puts whatever the piece leaves behind into its cell, so a layered piece
 * can need several hits.
 */
#include "treasure/rules/Eraser.h"

#include <algorithm>
#include <utility>

#include "treasure/rules/Engine.h"

namespace treasure {

// A bomb that reaches a block, a rocket and another block gives bomb, block, block; the rocket is
// queued, once even if several blasts reach it.
UnitList Eraser::listFor(const UnitPtr& first, UnitList reach) {
    UnitList list{first};
    list.reserve(reach.size() + 1);
    for (UnitPtr& unit : reach) {
        if (unit == first) continue;
        if (!IsBombType(unit->RealType()) && unit->RealType() != kOrbCode) {
            list.push_back(std::move(unit));
        } else if (std::ranges::find(specials_, unit) == specials_.end()) {
            specials_.push_back(std::move(unit));
        }
    }
    return list;
}

UnitPtr Eraser::nextSpecial() {
    if (specials_.empty()) return nullptr;
    UnitPtr next = std::move(specials_.front());
    specials_.erase(specials_.begin());
    return next;
}

UnitPtr Eraser::destroy(const UnitPtr& unit, bool lost) {
    // A piece that is gone must not go off later from the queue.
    std::erase(specials_, unit);
    UnitPtr successor = unit->Destroy(engine_, lost);
    engine_.board().setUnit(unit->Line, unit->Row, successor);
    if (successor) engine_.host().showUncovered(unit, successor);
    return successor;
}

void Eraser::eraseOne(const UnitPtr& unit, Cause cause) {
    // An orb lists a cage once for every block beside it.
    if (!engine_.board().holds(*unit)) return;
    // A piece that uncovers another is not counted yet, except an eater, which counts either way.
    if (!destroy(unit, false) || unit->RealType() == EatPetType) {
        if (cause == Cause::Tap) {
            engine_.data().EraseUnit(unit.get());
        } else {
            engine_.data().EraseSpecialUnit(unit.get());
        }
    }
    engine_.host().showErased(unit);
}

void Eraser::erase(const UnitList& list) {
    for (const UnitPtr& unit : list) eraseOne(unit, Cause::Tap);
}

void Eraser::lose(const UnitList& list) {
    // The pointer is a copy because it moves inward layer by layer; only the innermost piece is
    // counted as lost.
    for (UnitPtr unit : list) {
        while (UnitPtr inner = destroy(unit, true)) {
            engine_.host().showLost(unit);
            unit = std::move(inner);
        }
        engine_.data().LostUnit(unit.get());
        engine_.host().showLost(unit);
    }
}

bool Eraser::applyAfterFallRules() {
    bool applied = false;
    for (const int kind : {kGlassCode, EatPetType, PetType, KeyType}) {
        // Each kind is looked up when its turn comes, so later kinds see what earlier ones
        // uncovered. The |= has no short cut: every piece gets its rule even after one has
        // applied.
        for (const UnitPtr& unit : engine_.board().GetAllUnitByRealType(kind)) applied |= applyRuleOf(unit);
    }
    return applied;
}

bool Eraser::applyRuleOf(const UnitPtr& unit) {
    const UnitList list = unit->afterErase(engine_.board());
    if (list.empty()) return false;
    EngineHost& host = engine_.host();
    const bool isEater = unit->RealType() == EatPetType;
    // A list that starts with another piece means a swallow: that piece goes without points and
    // the eater stays. A list that starts with the eater itself makes it leave.
    if (isEater && list.front() != unit) {
        host.onBlockChanage(nullptr, false, false);
        destroy(list.front(), false);
        host.showSwallowed(unit, list.front());
        return true;
    }
    // Points are worked out while the pieces are still on the board.
    const int points = engine_.data().AfterErase(list);
    host.onAfterEraseUnit(list);
    for (const UnitPtr& erased : list) eraseOne(erased, Cause::Rule);
    host.onBlockChanage(&list, false, false);
    if (!isEater) host.onScoreChange(unit, points);
    return true;
}

}  // namespace treasure
