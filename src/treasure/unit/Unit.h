#pragma once

#include <utility>

#include "treasure/rules/Codes.h"
#include "treasure/unit/IUnit.h"

namespace treasure {

struct UnitDisplay;

/// Anything that stands in a cell. As it is, it is the fixed-colour piece: it falls and reacts to nothing.
class Unit : public IUnit, public std::enable_shared_from_this<Unit> {
public:
    /// Seconds of the shortest move.
    static constexpr double MoveTime = 0.15;
    /// Seconds that a slide over that many cells takes.
    static constexpr double slideTime(int cells) { return MoveTime * (cells < 3 ? 1 : cells < 6 ? 1.5 : 2); }
    /// Seconds that a fall over that many cells takes.
    static constexpr double fallTime(int cells) { return slideTime(cells) * 1.1; }

    explicit Unit(int code) : type_(code), realType_(code) {}

    /// The piece's colour or own code; a layer reports what it carries.
    int Type() const { return type_; }
    /// The code of the outermost part: the own code, or the layer byte times 256.
    int RealType() const { return realType_; }
    bool isCage() const { return realType_ == kCageCode || realType_ == kLockCageCode; }
    bool IsBox() const { return treasure::IsBox(realType_ >> 8); }
    /// Whether the piece falls and slides.
    virtual bool IsCanMove() const { return true; }
    /// True for plain blocks, multipliers and chests.
    virtual bool IsBasic() const { return false; }
    bool IsCanSameErase() const { return IsBasic() || realType_ == VirusType; }
    /// The piece that a layer wraps, or null.
    const UnitPtr& getUnit() const { return unit_; }

    bool Action(const Unit&) const override { return false; }
    UnitPtr Destroy(Engine&, bool) override { return nullptr; }
    UnitList getErase(const GameMapData&) override { return {}; }
    UnitList afterErase(const GameMapData&) override { return {}; }

    /// A copy that shares nothing with this piece and has no display.
    virtual UnitPtr clone() const { return copyOf(*this); }

    Cell cell() const { return {Line, Row}; }
    void moveTo(Cell cell) {
        Line = cell.line;
        Row = cell.row;
    }

    int Line = -1;
    int Row = -1;  ///< the column
    /// The picture variant, which the view draws.
    int Direction = 0;
    /// Belongs to the view; the rules never look inside.
    std::shared_ptr<UnitDisplay> display;

protected:
    /// A layer that reports `type` and holds `inner`.
    Unit(int layer, int type, UnitPtr inner)
        : type_(type), realType_(layerCode(layer)), unit_(std::move(inner)) {}

    template <class Piece>
    static std::shared_ptr<Piece> copyOf(const Piece& piece) {
        auto copy = std::make_shared<Piece>(piece);
        Unit& base = *copy;
        base.display.reset();
        if (base.unit_) base.unit_ = base.unit_->clone();
        return copy;
    }

    int type_;

private:
    int realType_;
    UnitPtr unit_;
};

/// The base of the pieces that have no colour group of their own.
class SpecialUnit : public Unit {
public:
    using Unit::Unit;
};

/// A wall or a floor piece.
class WallUnit final : public Unit {
public:
    explicit WallUnit(int code) : Unit(code) {}
    bool IsCanMove() const override { return false; }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// A gap in the board, which pieces fall through.
class EmptyBlock final : public Unit {
public:
    EmptyBlock() : Unit(EmptyBlockType) {}
    bool IsCanMove() const override { return false; }
    UnitPtr clone() const override { return copyOf(*this); }
};

/// A coloured piece that is bare, or inside a multiplier or a chest.
inline bool IsBasicUnit(const Unit* unit) {
    if (!unit || !IsNormalType(unit->Type())) return false;
    const int real = unit->RealType();
    return real == unit->Type() || real == kDoubleCode || real == kTripleCode || real == kChestCode;
}

inline bool IsVirus(const Unit* unit) {
    return unit && unit->RealType() == VirusType;
}

inline bool IsCanSameErase(const Unit* unit) {
    return IsBasicUnit(unit) || IsVirus(unit);
}

/// A bare treasure or a chest.
inline bool IsPet(const Unit* unit) {
    return unit && (unit->RealType() == PetType || unit->RealType() == kChestCode);
}

/// What counts toward a level's treasures: a chest, or a treasure under any layer.
inline bool countsAsTreasure(const Unit* unit) {
    return unit && (unit->Type() == PetType || unit->RealType() == kChestCode);
}

/// A gap.
inline bool IsEmptyPositionUnit(const Unit* unit) {
    return unit && unit->RealType() == EmptyBlockType;
}

/// Firm ground for glass, keys and eaters: a wall, the floor, a chain or a lock cage.
inline bool IsFloorType(const Unit* unit) {
    if (!unit) return false;
    const int real = unit->RealType();
    return real == ChainLocksType || real == kLockCageCode || (IsWallType(real) && real != EmptyBlockType);
}

}  // namespace treasure
