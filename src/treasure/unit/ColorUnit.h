#pragma once

#include "treasure/unit/Unit.h"

namespace treasure {

/// The coloured block: a tap erases its group.
class ColorUnit : public Unit {
public:
    explicit ColorUnit(int colour) : Unit(colour) {}

    bool IsBasic() const override { return true; }
    bool Action(const Unit& actor) const override;
    UnitList getErase(const GameMapData& board) override;
    UnitPtr clone() const override { return copyOf(*this); }

protected:
    ColorUnit(int layer, int type, UnitPtr inner) : Unit(layer, type, std::move(inner)) {}
};

/// A block that doubles or triples the points of its group.
class MultiplyScore final : public ColorUnit {
public:
    MultiplyScore(int layer, const UnitPtr& inner) : ColorUnit(layer, inner->Type(), inner) {}
    UnitPtr clone() const override { return copyOf(*this); }
};

/// The chest: a block with a treasure inside, which comes back after the next fall.
class PetCage final : public ColorUnit {
public:
    explicit PetCage(int colour);

    bool Action(const Unit& actor) const override;
    UnitPtr Destroy(Engine& engine, bool lost) override;
    UnitPtr clone() const override { return copyOf(*this); }
};

}  // namespace treasure
