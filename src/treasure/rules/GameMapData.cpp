/*
 * Finds which pieces another piece reaches: its neighbours, line, column, colour group or an orb's
 * targets. The board supplies the geometry, while Action lets each candidate decide whether it
 * accepts the actor. CheckCanErase closes the circle by asking pieces for their own erase lists,
 * which they build from this board. No query changes the board.
 */
#include "treasure/rules/GameMapData.h"

#include <bitset>

namespace treasure {
namespace {

// Cells are {line, row}: lines grow downwards, and row is the horizontal position.
constexpr Cell kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};
constexpr std::array kReadingOrder{kUp, kLeft, kRight, kDown};
constexpr std::array kFillOrder{kUp, kDown, kLeft, kRight};

/// A group hits cages and boxes but does not pass through them.
bool isShell(const Unit& unit) {
    return unit.isCage() || unit.IsBox();
}

}  // namespace

struct GameMapData::Fill {
    // Candidates are tested against this piece throughout, not against the neighbour that led to
    // them.
    const Unit& origin;
    UnitList members;
    // One bit per window cell, counted from StartLine, so a cell outside the window must not be
    // looked up.
    std::bitset<DefaultScreenLine * DefaultScreenRow> taken;
};

UnitList GameMapData::accepting(const Unit& actor, Cell first, Cell last) const {
    UnitList list;
    // Both bounds are inclusive and not clipped, so squares at the edge rely on GetUnit giving
    // null beyond it.
    for (int line = first.line; line <= last.line; ++line) {
        for (int row = first.row; row <= last.row; ++row) {
            const UnitPtr& unit = GetUnit(line, row);
            if (unit && unit->Action(actor)) list.push_back(unit);
        }
    }
    return list;
}

UnitList GameMapData::GetAround(const Unit& actor) const {
    return accepting(actor, {actor.Line - 1, actor.Row - 1}, {actor.Line + 1, actor.Row + 1});
}

UnitList GameMapData::GetAround4(const Unit& actor) const {
    UnitList list;
    for (const Cell step : kReadingOrder) {
        const UnitPtr& unit = GetUnit(actor.Line + step.line, actor.Row + step.row);
        if (unit && unit->Action(actor)) list.push_back(unit);
    }
    return list;
}

UnitList GameMapData::GetHorizontal(const Unit& actor) const {
    return accepting(actor, {actor.Line, 0}, {actor.Line, Row() - 1});
}

UnitList GameMapData::GetVertical(const Unit& actor) const {
    return accepting(actor, {StartLine(), actor.Row}, {EndLine() - 1, actor.Row});
}

Cell GameMapData::nextPastGaps(Cell from, Cell step) const {
    // Takes at least one step. From {4, 2} going left over a gap at {4, 1} it returns {4, 0}. The
    // result can lie off the board, so callers check for a piece.
    do from = {from.line + step.line, from.row + step.row};
    while (IsEmptyPositionUnit(GetUnit(from.line, from.row).get()));
    return from;
}

void GameMapData::fillFrom(Cell cell, Fill& fill) const {
    const UnitPtr& member = GetUnit(cell.line, cell.row);
    const auto index = [&](Cell at) { return (at.line - StartLine()) * Row() + at.row; };
    // Marked before the recursion, or two neighbours would call each other without end.
    fill.taken[index(cell)] = true;
    fill.members.push_back(member);
    if (isShell(*member)) return;
    for (const Cell step : kFillOrder) {
        const Cell next = nextPastGaps(cell, step);
        const Unit* unit = GetUnit(next.line, next.row).get();
        // The window tests must come before the bit lookup, whose index is valid only inside the
        // window.
        if (!unit || next.line < StartLine() || next.line >= EndLine() || fill.taken[index(next)]) continue;
        // Across a gap the group reaches cages and boxes but no ordinary piece: with {4, 1} empty,
        // a cage at {4, 0} joins from {4, 2}, while a matching piece there does not.
        const bool touches = next == Cell{cell.line + step.line, cell.row + step.row};
        if ((touches || isShell(*unit)) && unit->Action(fill.origin)) fillFrom(next, fill);
    }
}

UnitList GameMapData::GetSameUnit(const Unit& origin) const {
    const bool inWindow = origin.Line >= StartLine() && origin.Line < EndLine();
    // Without the neighbour test, a lone piece beside a cage would yield a list.
    if (!inWindow || !checkSameErase(origin.Line, origin.Row)) return {};
    Fill fill{origin};
    fill.members.reserve(8);
    fillFrom(origin.cell(), fill);
    // A member of a local is not moved implicitly; without std::move the list would be copied.
    return std::move(fill.members);
}

void GameMapData::addCagesBeside(Cell cell, UnitList& list) const {
    for (const Cell step : kReadingOrder) {
        const Cell next = nextPastGaps(cell, step);
        const UnitPtr& unit = GetUnit(next.line, next.row);
        if (unit && unit->isCage()) list.push_back(unit);
    }
}

UnitList GameMapData::GetBallErase(const Unit& orb) const {
    UnitList list;
    addCagesBeside(orb.cell(), list);
    ForeachUnit([&](const UnitPtr& unit) {
        if (!unit || unit->Line < StartLine() || unit->Type() != orb.Type()) return;
        // Cages get in solely through a neighbour of the orb or of a listed piece, even when their
        // own Type matches. Orbs, including this one, stay out.
        if (unit->isCage() || unit->RealType() == kOrbCode) return;
        list.push_back(unit);
        addCagesBeside(unit->cell(), list);
    });
    return list;
}

bool GameMapData::checkSameErase(int line, int row, bool checkEndline) const {
    const UnitPtr& unit = GetUnit(line, row, checkEndline);
    if (!unit || isShell(*unit)) return false;
    // Looks at directly adjacent cells and does not skip gaps, just as ordinary pieces join in
    // fillFrom.
    return std::ranges::any_of(kFillOrder, [&](Cell step) {
        const UnitPtr& next = GetUnit(line + step.line, row + step.row, checkEndline);
        return next && next->Type() == unit->Type() && !isShell(*next);
    });
}

bool GameMapData::checkErase(int line, int row, bool checkEndline) const {
    const UnitPtr& unit = GetUnit(line, row, checkEndline);
    return unit && !unit->getErase(*this).empty();
}

bool GameMapData::CheckCanErase() const {
    const auto offersTap = [&](const Unit* unit) {
        // The cheap tests go first, since checkErase builds a complete erase list.
        return unit->Line >= StartLine() && isInPlay(unit) && checkErase(unit->Line, unit->Row);
    };
    return FindUnit(offersTap) != nullptr;
}

}  // namespace treasure
