#pragma once

#include "level/goals/GoalCard.h"

namespace treasure {
class IGameCore;
}

namespace level {

/// The card of how far the goals have come.
class ShowCurrentPanel : public GoalCard {
public:
    static ShowCurrentPanel& getInstance();

    /// Keeps the engine whose counters are shown; without one they read 0.
    void setData(treasure::IGameCore* gameCore) { core_ = gameCore; }
    void initData();

    void appear() override;
    void active() override;
    void removeComplete() override;

private:
    treasure::IGameCore* core_ = nullptr;
    std::vector<rt::Ptr<rt::Node>> ropes_;
};

}  // namespace level
