/*
 * Tests a booster by building the piece it would play and asking that piece what it would erase.
 * The piece is not put on the board, so hasUseFor can try cell after cell.
 */
#include "treasure/rules/Boosters.h"

#include "treasure/rules/Engine.h"

namespace treasure {

UnitPtr CreateGameItem(Engine& engine, int id, Cell cell) {
    const Unit* target = engine.board().GetUnit(cell.line, cell.row).get();
    if (IsKeyOrPliersType(id)) return engine.builder().CreateUnit(-1, -1, id);
    // The orb takes the block's colour: aimed at Type 4 it becomes 1024 + 4 = 1028.
    if (id == kOrbCode && IsBasicUnit(target)) {
        return engine.builder().CreateUnit(cell.line, cell.row, kOrbCode + target->Type());
    }
    // Only the bomb may be aimed at an empty cell.
    if (id == BombType || (target && (id == VerticalType || id == BusterType))) {
        UnitPtr piece = engine.builder().CreateUnit(cell.line, cell.row, id);
        if (!piece->getErase(engine.board()).empty()) return piece;
    }
    return nullptr;
}

bool hasUseFor(Engine& engine, int id) {
    if (id == KeyType) return engine.data().KeyItemAvailable();
    if (id == PliersType) return engine.data().PliersItemAvailable();
    const auto isTarget = [&](const Unit* unit) {
        return unit->Line >= engine.board().StartLine() && CreateGameItem(engine, id, unit->cell());
    };
    return engine.board().FindUnit(isTarget) != nullptr;
}

}  // namespace treasure
