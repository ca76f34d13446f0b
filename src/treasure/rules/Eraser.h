#pragma once

#include "treasure/unit/IUnit.h"

namespace treasure {

/// Takes pieces off the board, counts them, and keeps the specials that wait for their turn to go off.
class Eraser {
public:
    explicit Eraser(Engine& engine) : engine_(engine) {}

    /// `first`, then the rest of what it reaches; blasts and orbs among those are queued instead.
    UnitList listFor(const UnitPtr& first, UnitList reach);
    /// The next queued special; null when there is none.
    UnitPtr nextSpecial();
    void forgetSpecials() { specials_.clear(); }

    /// Erases what a tap, a special or a booster reached.
    void erase(const UnitList& list);
    /// Lets glass break, eaters swallow or leave, treasures be saved and keys open their chains.
    /// Returns whether any of them did.
    bool applyAfterFallRules();
    /// Loses the pieces, layer by layer, off the top line.
    void lose(const UnitList& list);

private:
    enum class Cause { Tap, Rule };

    void eraseOne(const UnitPtr& unit, Cause cause);
    UnitPtr destroy(const UnitPtr& unit, bool lost);
    bool applyRuleOf(const UnitPtr& unit);

    Engine& engine_;
    UnitList specials_;
};

}  // namespace treasure
