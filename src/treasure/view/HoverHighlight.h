#pragma once

#include <optional>

#include "treasure/rules/GameItem.h"
#include "treasure/unit/Unit.h"

namespace treasure {

/// Lights up what a tap under the finger would erase, or what the selected booster would reach.
class HoverHighlight {
public:
    explicit HoverHighlight(Engine& engine) : engine_(engine) {}

    /// The lit pieces, and those that belong with them but cannot light up.
    const UnitList& LastMouseOverUnit() const { return list_; }
    /// The last cell that a booster hovered over with something in reach; (-2, -2) when there is none.
    int getLastLine() const { return lastCell_.line; }
    int getLastRow() const { return lastCell_.row; }

    void clearFlashUnits();
    /// Also forgets where the finger was, so that the next hover lights up anew.
    void reset();
    void setCurrentUseItem(const std::optional<GameItem>& item);
    /// A hover without a booster, over a piece or over none.
    void onMouseOverUnit(const UnitPtr& unit);
    /// A hover with a booster.
    void onSuperItemMouseOver(const UnitPtr& unit, Cell cell);

private:
    static constexpr Cell kNoCell{-2, -2};

    void light(UnitList list);
    UnitList getFlashEraseBlock(const Unit& unit) const;
    UnitList reachOf(const UnitPtr& actor) const;

    Engine& engine_;
    UnitList list_;
    std::weak_ptr<Unit> lastUnit_;
    UnitPtr preview_;
    Cell lastCell_ = kNoCell;
};

}  // namespace treasure
