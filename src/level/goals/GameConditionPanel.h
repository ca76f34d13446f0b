#pragma once

#include "level/goals/GoalCard.h"

namespace level {

/// The card of a level's goals. Its closing hook starts the level, and is run without showing the card.
class GameConditionPanel : public GoalCard {
public:
    static GameConditionPanel& getInstance();

    /// Lays out the goals of the running level.
    void initData();
    /// Queues the introduction of the obstacle that the running level brings, if any.
    static void introduceObstacle();

    void active() override;
    /// Starts the level's first tutorial step, and switches the booster bar and the board on.
    void removeComplete() override;
};

}  // namespace level
