#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "treasure/rules/Level.h"
#include "treasure/unit/Unit.h"

namespace treasure {

class EngineHost;

using UnitLine = std::array<UnitPtr, DefaultScreenRow>;
using UnitGrid = std::vector<UnitLine>;

/// The grid of pieces, the 9-line window onto it, and how pieces move in it.
/// With `checkEndline`, a lookup reads every line below the window as empty, except the floor row.
class MapDataBase {
public:
    MapDataBase();
    /// Copies every piece.
    MapDataBase(const MapDataBase& other);
    MapDataBase& operator=(const MapDataBase&) = delete;

    /// Takes a new board, with the window at its top.
    void init(std::shared_ptr<const Level> level, UnitGrid grid);

    const Level& LevelObject() const { return *level_; }
    /// The number of lines.
    int Line() const { return static_cast<int>(grid_.size()); }
    /// The number of columns.
    static constexpr int Row() { return DefaultScreenRow; }
    int StartLine() const { return startLine_; }
    /// The first line below the window.
    int EndLine() const { return std::min(startLine_ + DefaultScreenLine, Line()); }

    /// The piece in a cell; the line below the map holds floor pieces.
    const UnitPtr& GetUnit(int line, int row, bool checkEndline = true) const {
        if (line < 0 || line > Line() || row < 0 || row >= Row()) return none_;
        if (line == Line()) return (*floor_)[row];
        return checkEndline && line >= EndLine() ? none_ : grid_[line][row];
    }
    const UnitPtr& GetUnderUnit(int line, int row, bool checkEndline = true) const {
        return GetUnit(line + 1, row, checkEndline);
    }
    /// Puts a piece, or nothing, into a cell of the map and tells it so. Returns what stood there.
    UnitPtr setUnit(int line, int row, UnitPtr unit);
    /// A line of the map; null outside it.
    const UnitLine* getTargetLine(int line) const {
        return line >= 0 && line < Line() ? &grid_[line] : nullptr;
    }
    /// Whether the piece stands in the cell that it names.
    bool holds(const Unit& unit) const { return GetUnit(unit.Line, unit.Row, false).get() == &unit; }
    bool standsOnFloor(const Unit& unit) const {
        return IsFloorType(GetUnderUnit(unit.Line, unit.Row).get());
    }

    // Walks in reading order. A test takes a `const Unit*`, which is null for an empty cell.
    template <class Visit>
    void ForeachUnit(Visit visit, bool checkEndline = true) const {
        for (int line = 0; line < Line(); ++line) {
            const bool hidden = checkEndline && line >= EndLine();
            for (const UnitPtr& unit : grid_[line]) visit(hidden ? none_ : unit);
        }
    }
    template <class Test>
    int GetUnitCount(Test test, bool checkEndline = true) const {
        int count = 0;
        ForeachUnit([&](const UnitPtr& unit) { count += test(unit.get()) ? 1 : 0; }, checkEndline);
        return count;
    }
    /// The first piece that passes; empty cells are skipped.
    template <class Test>
    const UnitPtr& FindUnit(Test test, bool checkEndline = true) const {
        for (int line = 0, end = checkEndline ? EndLine() : Line(); line < end; ++line) {
            for (const UnitPtr& unit : grid_[line]) {
                if (unit && test(unit.get())) return unit;
            }
        }
        return none_;
    }
    /// Every piece that passes; empty cells are skipped.
    template <class Test>
    UnitList GetAllUnit(Test test, bool checkEndline = true) const {
        UnitList found;
        for (int line = 0, end = checkEndline ? EndLine() : Line(); line < end; ++line) {
            for (const UnitPtr& unit : grid_[line]) {
                if (unit && test(unit.get())) found.push_back(unit);
            }
        }
        return found;
    }
    UnitList GetAllUnitByRealType(int code) const;
    bool HaveUnitByType(int code, bool checkEndline = true) const;
    bool HaveUnitByRealType(int code, bool checkEndline = true) const;
    /// The cages and lock cages that hold a colour.
    UnitList getAllCage() const;
    /// Every cell's Type, 0 for an empty cell.
    CodeGrid TypeMap() const;

    /// Lets every movable piece drop as far as it can, with `move18` up to 9 lines below the window.
    /// Returns the longest fall, in seconds.
    double moveDownUnit(EngineHost& host, bool move18 = false);
    /// Whether a piece in the window hangs over an empty cell.
    bool HaveMoveDown() const;
    /// One pass of sliding columns left into empty ones. Returns the pieces moved.
    UnitList MoveLeftUnit();

    /// How many of the window's leading lines hold nothing that scrolling would lose.
    int MoveEmptyLine() const;
    /// Whether the map goes on below the window.
    bool isCanMoveDownGame() const { return EndLine() < Line(); }
    /// Moves the window down, at most to the map's last lines. Returns how far it went.
    int gameMoveDown(int n = 1);
    /// The pieces that scrolling past the window's first `n` lines would lose.
    UnitList getTopLineUnit(int n) const;
    /// The line of the first empty window cell at or above `start`; -1 when there is none.
    int getEmptyUnit(int row, int start = 0) const;
    /// The cells that a refill can reach, last column first and each from the bottom.
    std::vector<Cell> GetEmptyPosition() const;
    /// The lowest piece of the next column.
    const UnitPtr& getNextRowFirstDisplayObject(int row) const;

    /// The board as cell codes, -1 for an empty cell, without the leading lines that are played out.
    CodeGrid getCurrentMap() const;
    /// Builds the dump of every line and lets it go: a hook for a debugger, with no effect.
    void traceMsg() const { [[maybe_unused]] const CodeGrid lines = getCurrentMap(); }

protected:
    /// Movable pieces, and lock cages: what the window may not simply scroll past.
    static bool isInPlay(const Unit* unit) {
        return unit && (unit->RealType() == kLockCageCode || unit->IsCanMove());
    }

private:
    double fallColumn(EngineHost& host, int row, int bottom);
    bool canSlideInto(int line, int row) const;

    std::shared_ptr<const Level> level_;
    UnitGrid grid_;
    std::shared_ptr<const UnitLine> floor_;
    int startLine_ = 0;
    const UnitPtr none_;
};

}  // namespace treasure
