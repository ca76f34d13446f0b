/*
 * Holds the grid and moves pieces in it: down their columns, sideways into empty columns, and out
 * of the window as startLine_ advances. Moves go through setUnit, which keeps a piece's own Line
 * and Row equal to its cell; the copy constructor, TypeMap and getTopLineUnit rely on that.
 * MoveLeftUnit lets nothing drop, so a piece that it leaves over a hole stays there until
 * moveDownUnit runs.
 */
#include "treasure/rules/MapDataBase.h"

#include <utility>

#include "treasure/rules/EngineHost.h"

namespace treasure {
namespace {

int dumpCode(const Unit* unit) {
    if (!unit) return -1;
    return unit->Type() == unit->RealType() ? unit->Type() : unit->RealType() + unit->Type();
}

}  // namespace

MapDataBase::MapDataBase() {
    init(std::make_shared<const Level>(), {});
}

// Pieces are cloned because they are moved in play, whereas the level and the floor line are const
// and shared. The false takes in the lines below the window.
MapDataBase::MapDataBase(const MapDataBase& other)
    : level_(other.level_), grid_(other.grid_.size()), floor_(other.floor_), startLine_(other.startLine_) {
    other.ForeachUnit(
        [&](const UnitPtr& unit) {
            if (unit) grid_[unit->Line][unit->Row] = unit->clone();
        },
        false);
}

// The pieces must already know their cells, as init does not tell them. grid_ is set before the
// floor is built, because the floor stands on Line().
void MapDataBase::init(std::shared_ptr<const Level> level, UnitGrid grid) {
    level_ = std::move(level);
    grid_ = std::move(grid);
    startLine_ = 0;
    UnitLine floor;
    for (int row = 0; row < Row(); ++row) {
        floor[row] = std::make_shared<WallUnit>(FloorType);
        floor[row]->moveTo({Line(), row});
    }
    floor_ = std::make_shared<const UnitLine>(std::move(floor));
}

UnitPtr MapDataBase::setUnit(int line, int row, UnitPtr unit) {
    if (unit) unit->moveTo({line, row});
    return std::exchange(grid_[line][row], std::move(unit));
}

UnitList MapDataBase::GetAllUnitByRealType(int code) const {
    return GetAllUnit([code](const Unit* unit) { return unit->RealType() == code; });
}

bool MapDataBase::HaveUnitByType(int code, bool checkEndline) const {
    return FindUnit([code](const Unit* unit) { return unit->Type() == code; }, checkEndline) != nullptr;
}

bool MapDataBase::HaveUnitByRealType(int code, bool checkEndline) const {
    return FindUnit([code](const Unit* unit) { return unit->RealType() == code; }, checkEndline) != nullptr;
}

UnitList MapDataBase::getAllCage() const {
    return GetAllUnit([](const Unit* unit) { return unit->isCage() && IsNormalType(unit->Type()); });
}

CodeGrid MapDataBase::TypeMap() const {
    CodeGrid types(grid_.size());
    ForeachUnit(
        [&](const UnitPtr& unit) {
            if (unit) types[unit->Line][unit->Row] = unit->Type();
        },
        false);
    return types;
}

double MapDataBase::moveDownUnit(EngineHost& host, bool move18) {
    const int bottom = std::min(EndLine() + (move18 ? DefaultScreenLine : 0), Line()) - 1;
    double longest = 0;
    for (int row = 0; row < Row(); ++row) longest = std::max(longest, fallColumn(host, row, bottom));
    return longest;
}

double MapDataBase::fallColumn(EngineHost& host, int row, int bottom) {
    constexpr int kNoHole = -1;
    double longest = 0;
    int hole = kNoHole;
    for (int line = bottom; line >= 0; --line) {
        const Unit* unit = grid_[line][row].get();
        if (!unit) {
            if (hole == kNoHole) hole = line;
        } else if (hole == kNoHole || IsEmptyPositionUnit(unit)) {
            continue;
        } else if (!unit->IsCanMove()) {
            // Whatever is above rests on this piece, so holes below it no longer count.
            hole = kNoHole;
        } else {
            setUnit(hole, row, std::move(grid_[line][row]));
            host.showFall(grid_[hole][row]);
            longest = std::max(longest, Unit::fallTime(hole - line));
            do --hole;
            while (IsEmptyPositionUnit(grid_[hole][row].get()));
        }
    }
    return longest;
}

bool MapDataBase::HaveMoveDown() const {
    for (int row = 0; row < Row(); ++row) {
        bool overHole = false;
        for (int line = EndLine() - 1; line >= 0; --line) {
            const UnitPtr& unit = grid_[line][row];
            if (unit && overHole && unit->IsCanMove()) return true;
            overHole = !unit;
        }
    }
    return false;
}

// Only the foot of the right column starts a slide: a movable piece below right means that the
// foot is lower, and one directly below means that the left column is not empty.
bool MapDataBase::canSlideInto(int line, int row) const {
    if (grid_[line][row]) return false;
    const Unit* below = GetUnderUnit(line, row).get();
    const Unit* belowRight = GetUnderUnit(line, row + 1).get();
    return (!below || !below->IsCanMove()) &&
           (!belowRight || (!belowRight->IsCanMove() && !IsEmptyPositionUnit(belowRight)));
}

UnitList MapDataBase::MoveLeftUnit() {
    UnitList moved;
    for (int line = EndLine() - 1; line >= startLine_; --line) {
        // Going left to right lets a gap travel on within the pass: once column 4 has moved into
        // 3, column 5 can move into 4.
        for (int row = 0; row + 1 < Row(); ++row) {
            if (!canSlideInto(line, row)) continue;
            for (int up = line; up >= startLine_ && !grid_[up][row]; --up) {
                UnitPtr& right = grid_[up][row + 1];
                if (!right || !right->IsCanMove()) break;
                moved.push_back(right);
                setUnit(up, row, std::move(right));
            }
        }
    }
    return moved;
}

int MapDataBase::MoveEmptyLine() const {
    for (int line = startLine_; line < EndLine(); ++line) {
        if (std::ranges::any_of(grid_[line], isInPlay, &UnitPtr::get)) return line - startLine_;
    }
    return DefaultScreenLine;
}

int MapDataBase::gameMoveDown(int n) {
    // With 20 lines and the window at 8, EndLine is 17, so n = 5 moves it by 3.
    const int lines = std::min(n, Line() - EndLine());
    startLine_ += lines;
    return lines;
}

UnitList MapDataBase::getTopLineUnit(int n) const {
    return GetAllUnit([&](const Unit* unit) {
        return unit->Line >= startLine_ && unit->Line < startLine_ + n && isInPlay(unit);
    });
}

int MapDataBase::getEmptyUnit(int row, int start) const {
    for (int line = start; line >= startLine_; --line) {
        if (!GetUnit(line, row, false)) return line;
    }
    return -1;
}

std::vector<Cell> MapDataBase::GetEmptyPosition() const {
    std::vector<Cell> cells;
    for (int row = 0; row < Row(); ++row) {
        for (int line = startLine_; line < EndLine(); ++line) {
            const UnitPtr& unit = grid_[line][row];
            // A wall of the hidden kind lets the refill through; any other piece closes the column
            // below it.
            if (unit && !IsHideWallType(unit->RealType())) break;
            if (!unit) cells.push_back({line, row});
        }
    }
    std::ranges::reverse(cells);
    return cells;
}

const UnitPtr& MapDataBase::getNextRowFirstDisplayObject(int row) const {
    for (int line = Line() - 1; line >= 0; --line) {
        if (const UnitPtr& unit = GetUnit(line, row + 1, false)) return unit;
    }
    return none_;
}

// Leading lines of walls and empty cells are left out until one line is kept; after that all stay,
// and the last 9 stay in any case. Of 20 lines with the first 5 played out, 15 remain; with all
// played out, 9.
CodeGrid MapDataBase::getCurrentMap() const {
    CodeGrid dump;
    for (int line = 0; line < Line(); ++line) {
        CodeGrid::value_type codes;
        std::ranges::transform(grid_[line], codes.begin(), dumpCode, &UnitPtr::get);
        const bool playedOut =
            std::ranges::all_of(codes, [](int code) { return code == -1 || IsWallType(code); });
        if (!playedOut || !dump.empty() || line >= Line() - DefaultScreenLine) dump.push_back(codes);
    }
    return dump;
}

}  // namespace treasure
