#pragma once

#include "treasure/unit/Unit.h"

namespace treasure {

/// The treasure, which is saved when it reaches the floor.
class Pet final : public SpecialUnit {
public:
    Pet() : SpecialUnit(PetType) {}
    bool Action(const Unit& actor) const override { return actor.Type() == EatPetType; }
    UnitList afterErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The eater: swallows one treasure beside or above it, and gives it back unless it reaches the floor.
class EatPet : public SpecialUnit {
public:
    explicit EatPet(int code = EatPetType) : SpecialUnit(code) {}

    bool Action(const Unit& actor) const override { return IsBombType(actor.Type()); }
    UnitPtr Destroy(Engine& engine, bool lost) override;
    UnitList afterErase(const GameMapData& board) override;
    UnitPtr clone() const override;

    /// The swallowed treasure, or null.
    UnitPtr eatPet;
};

/// An eater that is fixed in place and never swallows.
class FixEatPet final : public EatPet {
public:
    FixEatPet() : EatPet(FixEatPetType) {}
    bool IsCanMove() const override { return false; }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Whether the piece is an eater with a treasure inside.
bool hasSwallowed(const Unit* unit);

}  // namespace treasure
