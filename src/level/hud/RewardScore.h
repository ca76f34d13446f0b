#pragma once

#include "runtime/display/Sprite.h"
#include "treasure/unit/IUnit.h"

namespace level {

/// The clearance bonus: takes the blocks that are left off the board, each at a cost to the award, adds the
/// award to the score bar, and then shows the result.
class RewardScore : public rt::Sprite {
public:
    explicit RewardScore(treasure::UnitList remaining);

    /// Starts the count.
    void step();

private:
    void showAmount(int amount);
    void countNext();
    void takeBlock();
    void finish();

    treasure::UnitList remaining_;
    int taken_ = 0;
    int award_;
    int sharePerPiece_ = 0;
    rt::Ptr<rt::Sprite> pulse_;
};

}  // namespace level
