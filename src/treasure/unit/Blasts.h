#pragma once

#include "treasure/unit/Unit.h"

// The pieces that erase others at a distance.
namespace treasure {

/// A piece that goes off when another blast reaches it.
class Blast : public SpecialUnit {
public:
    using SpecialUnit::SpecialUnit;
    bool Action(const Unit& actor) const override { return &actor != this && IsBombType(actor.Type()); }
};

/// Erases the 3 x 3 square around it.
class Bomb final : public Blast {
public:
    Bomb() : Blast(BombType) {}
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The line rocket.
class Horizontal final : public Blast {
public:
    Horizontal() : Blast(HorizontalType) {}
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The column blaster.
class Vertical final : public Blast {
public:
    Vertical() : Blast(VerticalType) {}
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The colour orb: erases the blocks of its colour and opens the cages beside them.
class Ball final : public Blast {
public:
    explicit Ball(int colour) : Blast(BallType, colour, nullptr) {}
    void SetType(int colour) { type_ = colour; }
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The line block: it stays, and a group that touches it takes its whole line along.
class HorizontalBlock final : public Unit {
public:
    HorizontalBlock() : Unit(HorizontalBlockType) {}
    bool IsCanMove() const override { return false; }
    bool Action(const Unit& actor) const override { return IsNormalType(actor.RealType()); }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Opens every cage that holds a colour.
class Pliers final : public SpecialUnit {
public:
    Pliers() : SpecialUnit(PliersType) {}
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The drill: erases the one piece that it is aimed at.
class BlockBuster final : public SpecialUnit {
public:
    BlockBuster() : SpecialUnit(BusterType) {}
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

}  // namespace treasure
