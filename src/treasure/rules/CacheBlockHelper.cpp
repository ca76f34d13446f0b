/*
 * Keeps released treasures sorted by column and, on each Pop, offers every one of them a cell
 * once.
 */
#include "treasure/rules/CacheBlockHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "treasure/rules/EngineHost.h"
#include "treasure/rules/GameMapData.h"

namespace treasure {

void CacheBlockHelper::Push(EngineHost& host, int row, UnitPtr unit) {
    if (row < 0 || row >= DefaultScreenRow) return host.log(fmt::format("CacheBlock error row!{}", row));
    unit->Row = row;
    // upper_bound lands behind equal columns, so pieces of one column keep their order.
    const auto place = std::ranges::upper_bound(waiting_, row, {}, &Unit::Row);
    waiting_.insert(place, std::move(unit));
}

bool CacheBlockHelper::Pop(EngineHost& host, GameMapData& board) {
    bool placed = false;
    // The list is emptied first, so pieces without room can be put back, still in order, during
    // the loop.
    for (const UnitPtr& unit : std::exchange(waiting_, {})) {
        const int from = std::max(unit->Line, board.StartLine());
        const int line = board.getEmptyUnit(unit->Row, from);
        if (line < 0) {
            waiting_.push_back(unit);
            continue;
        }
        board.setUnit(line, unit->Row, unit);
        host.showRelease(unit, from);
        placed = true;
    }
    return placed;
}

}  // namespace treasure
