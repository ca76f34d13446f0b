#pragma once

#include "treasure/unit/IUnit.h"

namespace treasure {

class EngineHost;

/// Holds the treasures of opened chests until the next fall has made room in their columns.
class CacheBlockHelper {
public:
    /// Forgets every piece.
    void init() { waiting_.clear(); }
    void Push(EngineHost& host, int row, UnitPtr unit);
    /// Puts each piece into the first empty cell at or above its own; one that finds none waits for a later
    /// fall. Returns whether any was placed.
    bool Pop(EngineHost& host, GameMapData& board);
    /// By column, then in the order pushed.
    const UnitList& waiting() const { return waiting_; }

private:
    UnitList waiting_;
};

}  // namespace treasure
