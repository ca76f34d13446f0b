#pragma once

#include "treasure/unit/Unit.h"

// The layers that keep a piece out of play until they are opened.
namespace treasure {

/// Opened by any group beside it and by blasts.
class Cage final : public Unit {
public:
    explicit Cage(const UnitPtr& inner) : Unit(CageType, inner ? inner->Type() : 1, inner) {}

    bool Action(const Unit& actor) const override;
    UnitPtr Destroy(Engine&, bool) override { return getUnit(); }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Fixed in place; opened by a group of its own colour and by blasts.
class LockCage final : public Unit {
public:
    explicit LockCage(const UnitPtr& inner) : Unit(LockCageType, inner ? inner->Type() : 1, inner) {}

    bool IsCanMove() const override { return false; }
    bool Action(const Unit& actor) const override;
    UnitPtr Destroy(Engine&, bool lost) override { return lost ? nullptr : getUnit(); }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Breaks only by landing on firm ground.
class Glass final : public SpecialUnit {
public:
    explicit Glass(const UnitPtr& inner) : SpecialUnit(GlassType, inner->Type(), inner) {}

    UnitPtr Destroy(Engine& engine, bool lost) override;
    UnitList afterErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// Takes one hit for each step of its layer byte above 9, and then leaves with its content.
class Box final : public SpecialUnit {
public:
    Box(int layer, const UnitPtr& inner) : SpecialUnit(layer, inner ? inner->Type() : 0, inner) {}

    bool Action(const Unit& actor) const override;
    UnitPtr Destroy(Engine& engine, bool lost) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The coloured line block, which nothing moves or opens.
class HorizontalColorBlock final : public Unit {
public:
    explicit HorizontalColorBlock(const UnitPtr& inner)
        : Unit(HorizontalColorBlockType, inner->Type(), inner) {}

    bool IsCanMove() const override { return false; }
    UnitPtr clone() const override { return copyOf(*this); }
};

}  // namespace treasure
