#pragma once

#include "treasure/unit/Unit.h"

namespace treasure {

/// Goes only by a blast.
class Stone final : public SpecialUnit {
public:
    Stone() : SpecialUnit(StoneType) {}
    bool Action(const Unit& actor) const override { return IsBombType(actor.Type()); }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The chain: fixed in place until a key lands.
class ChainLocks final : public Unit {
public:
    ChainLocks() : Unit(ChainLocksType) {}
    bool IsCanMove() const override { return false; }
    bool Action(const Unit& actor) const override { return actor.Type() == KeyType; }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Takes every chain with it when it lands on firm ground.
class Key final : public SpecialUnit {
public:
    Key() : SpecialUnit(KeyType) {}
    UnitList afterErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Spreads in every turn that erases none of its kind; viruses form groups among themselves.
class Virus final : public Unit {
public:
    Virus() : Unit(VirusType) {}
    bool Action(const Unit& actor) const override { return IsBombType(actor.RealType()) || IsVirus(&actor); }
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

}  // namespace treasure
