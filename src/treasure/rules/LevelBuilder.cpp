/*
 * Builds pieces from cell codes and draws a level's random choices from one sequence.
 * InternalCreateUnit has createBase make the innermost piece and wrap put the layers round it;
 * CreateUnit adds the cell, and getLevel does this for a whole board. The refill, virus and bomb
 * choices look at the engine's board and share random_ with the colour draws, so adding, dropping
 * or moving a draw changes what follows for the same seed.
 */
#include "treasure/rules/LevelBuilder.h"

#include <fmt/core.h>

#include "treasure/rules/Engine.h"
#include "treasure/unit/Blasts.h"
#include "treasure/unit/ColorUnit.h"
#include "treasure/unit/Layers.h"
#include "treasure/unit/Obstacles.h"
#include "treasure/unit/Pet.h"

namespace treasure {
namespace {

constexpr int kColourBits = 31;
constexpr int kFixedColourBit = 64;

template <class Piece>
UnitPtr make() {
    return std::make_shared<Piece>();
}

/// By base code, from BombType on.
constexpr std::array<UnitPtr (*)(), VirusType - BombType + 1> kSpecials{
    make<Bomb>,     make<Key>,    make<ChainLocks>,      make<Pet>,    make<Stone>,       make<Horizontal>,
    make<Vertical>, make<EatPet>, make<HorizontalBlock>, make<Pliers>, make<BlockBuster>, make<FixEatPet>,
    make<Virus>};

// These layers cannot be built round nothing; for a PetCageType, for one, wrap calls
// inner->Type().
bool needsContent(int layer) {
    return layer == ScoreDoubleType || layer == ScoreTripleType || layer == GlassType ||
           layer == PetCageType || layer == HorizontalColorBlockType;
}

// Ball and PetCage receive the Type of inner, not the piece itself. A box counts only as the last
// layer; elsewhere, and for an unknown layer, inner comes back as it was.
UnitPtr wrap(const UnitPtr& inner, int layer, bool outermost) {
    switch (layer) {
        case CageType:
            return std::make_shared<Cage>(inner);
        case ScoreDoubleType:
        case ScoreTripleType:
            return std::make_shared<MultiplyScore>(layer, inner);
        case BallType:
            return std::make_shared<Ball>(inner ? inner->Type() : 0);
        case GlassType:
            return std::make_shared<Glass>(inner);
        case PetCageType:
            return std::make_shared<PetCage>(inner->Type());
        case HorizontalColorBlockType:
            return std::make_shared<HorizontalColorBlock>(inner);
        case LockCageType:
            return std::make_shared<LockCage>(inner);
        default:
            return IsBox(layer) && outermost ? std::make_shared<Box>(layer, inner) : inner;
    }
}

}  // namespace

UnitGrid LevelBuilder::getLevel(const Level& level, int seed) {
    random_ = GameRandom(level, seed);
    UnitGrid grid(level.data.size());
    // This order decides which draw each colour mask gets, so it is part of what a seed means.
    for (int row = 0; row < DefaultScreenRow; ++row) {
        for (int line = static_cast<int>(grid.size()) - 1; line >= 0; --line) {
            grid[line][row] = CreateUnit(line, row, level.data[line][row]);
        }
    }
    return grid;
}

UnitPtr LevelBuilder::CreateUnit(int line, int row, int code) {
    UnitPtr unit = InternalCreateUnit(code);
    if (unit) unit->moveTo({line, row});
    return unit;
}

// A code is read in base 256 from its lowest digit: 66052 is 4 + 2 * 256 + 1 * 65536, so base 4 is
// wrapped in layer 2 and then in layer 1, the outermost.
UnitPtr LevelBuilder::InternalCreateUnit(int code) {
    if (code <= 0) return nullptr;
    UnitPtr unit = createBase(code % SplitBase);
    for (int layers = code / SplitBase; layers > 0; layers /= SplitBase) {
        const int layer = layers % SplitBase;
        if (!unit && needsContent(layer)) {
            engine_.host().log(fmt::format("createUnit Error! code ={}", code));
            return nullptr;
        }
        unit = wrap(unit, layer, layers < SplitBase);
    }
    return unit;
}

// Below 64 a base is a colour or a mask of colours; from 64 to 127 it is a colour built as a plain
// Unit, so 68 means colour 68 - 64 = 4. A base that fits no case gives null.
UnitPtr LevelBuilder::createBase(int base) {
    if (base == 0) return nullptr;
    if (base < kFixedColourBit) {
        if (IsNormalType(base) || EditMode) return std::make_shared<ColorUnit>(base);
        if (base & kColourBits) return std::make_shared<ColorUnit>(random_.generator().RandomType(base));
        engine_.host().log(fmt::format("baisc unit type error! type = {}", base));
    } else if (base < 2 * kFixedColourBit) {
        const int colour = base - kFixedColourBit;
        if (IsNormalType(colour)) return std::make_shared<Unit>(colour);
        engine_.host().log(fmt::format("fix color error {}", colour));
    } else if (base >= BombType && base <= VirusType) {
        return kSpecials[base - BombType]();
    } else if (IsWallType(base)) {
        return base == EmptyBlockType ? make<EmptyBlock>() : std::make_shared<WallUnit>(base);
    }
    return nullptr;
}

bool LevelBuilder::isDropDown() const {
    return engine_.data().DropDown();
}

// A clear level returns before any draw, so its sequence does not move.
std::vector<int> LevelBuilder::Random(int emptyCount, bool randomPet) {
    return isDropDown() ? random_.Random(engine_.board(), emptyCount, randomPet) : std::vector<int>{};
}

// The list must not be empty, since its size is the divisor. Erasing keeps the others in order and
// prevents a second pick.
UnitPtr LevelBuilder::takeAtRandom(UnitList& candidates) {
    const auto picked = candidates.begin() + random_.generator().getNextInt() % std::ssize(candidates);
    UnitPtr unit = std::move(*picked);
    candidates.erase(picked);
    return unit;
}

// Viruses are tried in random order until one has a target, and those without one drop out. Every
// attempt costs a draw, so the number of draws depends on the board.
std::optional<LevelBuilder::VirusSpread> LevelBuilder::RandomVirus() {
    const GameMapData& board = engine_.board();
    for (UnitList viruses = board.GetAllUnitByRealType(VirusType); !viruses.empty();) {
        const UnitPtr virus = takeAtRandom(viruses);
        UnitList targets;
        for (const Cell step : {Cell{-1, -1}, Cell{-1, 1}, Cell{1, -1}, Cell{1, 1}}) {
            const UnitPtr& unit = board.GetUnit(virus->Line + step.line, virus->Row + step.row);
            if (IsBasicUnit(unit.get()) && !IsPet(unit.get())) targets.push_back(unit);
        }
        if (!targets.empty()) return VirusSpread{virus, takeAtRandom(targets)};
    }
    return std::nullopt;
}

// Each block costs one draw; when the blocks run out first, fewer than n come back.
UnitList LevelBuilder::RandomBomb(int n) {
    UnitList candidates = engine_.board().GetAllUnit(IsBasicUnit);
    UnitList picked;
    while (std::ssize(picked) < n && !candidates.empty()) picked.push_back(takeAtRandom(candidates));
    return picked;
}

}  // namespace treasure
