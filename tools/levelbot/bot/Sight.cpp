/*
 * Turns the visible window of the real board into a `Sketch`, cell by cell. `lookAt` starts at the
 * board's `StartLine()`, `pieceOf` builds each cell's piece with its layers, and `kindOf` names
 * the outermost one. A unit that no test or table entry knows becomes `Unknown` if it can move and
 * `Wall` if not.
 */
#include "levelbot/bot/Sight.h"

#include "treasure/rules/GameMapData.h"
#include "treasure/unit/Pet.h"

namespace levelbot {
namespace {

using namespace treasure;

constexpr std::pair<int, Kind> kKinds[] = {
    {kDoubleCode, Kind::Double},   {kTripleCode, Kind::Double},   {kChestCode, Kind::Chest},
    {kOrbCode, Kind::Orb},         {kCageCode, Kind::Cage},       {kLockCageCode, Kind::Lock},
    {kGlassCode, Kind::Glass},     {BombType, Kind::Bomb},        {HorizontalType, Kind::Rocket},
    {KeyType, Kind::Key},          {ChainLocksType, Kind::Chain}, {PetType, Kind::Crown},
    {StoneType, Kind::Stone},      {EatPetType, Kind::Flower},    {VirusType, Kind::Spore},
    {HideWallType, Kind::Ceiling}, {EmptyBlockType, Kind::Gap},
};

/// Spores group with each other, so they get a colour that no block has.
constexpr std::uint8_t kSporeColour = 32;

// The first match wins, so the tests on the unit itself go before the look-up by code.
Kind kindOf(const Unit& unit) {
    if (unit.IsBasic() && IsNormalType(unit.RealType())) return Kind::Block;
    if (unit.IsBox()) return Kind::Crate;
    if (hasSwallowed(&unit)) return Kind::FedFlower;
    for (const auto& [code, kind] : kKinds)
        if (code == unit.RealType()) return kind;
    return unit.IsCanMove() ? Kind::Unknown : Kind::Wall;
}

Piece pieceOf(const Unit* unit) {
    if (!unit) return {};
    const Kind kind = kindOf(*unit);
    if (kind == Kind::Spore) return {kind, kSporeColour};
    const Piece bare{kind, static_cast<std::uint8_t>(IsNormalType(unit->Type()) ? unit->Type() : 0)};
    // A crate has at most two layers here: any code above that of `Box0Type` gives a crate within
    // a crate.
    if (kind == Kind::Crate) return unit->RealType() > layerCode(Box0Type) ? bare.wrappedIn(kind) : bare;
    const bool wraps = kind == Kind::Cage || kind == Kind::Lock || kind == Kind::Glass;
    // The content is read by the same function, so a block in a cage keeps its colour on the outer
    // piece.
    return wraps ? pieceOf(unit->getUnit().get()).wrappedIn(kind) : bare;
}

}  // namespace

Sketch lookAt(const GameMapData& board) {
    Sketch sketch(board.LevelObject().dropdown, !board.isCanMoveDownGame());
    for (int line = 0; line < Sketch::kSide; ++line) {
        for (int column = 0; column < Sketch::kSide; ++column)
            sketch[Sketch::placeOf(line, column)] =
                pieceOf(board.GetUnit(board.StartLine() + line, column).get());
    }
    return sketch;
}

}  // namespace levelbot
