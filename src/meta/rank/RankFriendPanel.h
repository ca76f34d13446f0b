#pragma once

#include "meta/rank/FriendOverlay.h"
#include "runtime/core/Scope.h"

namespace meta {

struct RankData;

/// The overlay for a rise in a level's ranking: the player's plate climbs past a friend's.
class RankFriendPanel : public FriendOverlay {
public:
    static RankFriendPanel& getInstance() { return rt::scoped<RankFriendPanel>(); }

    /// With `applyNewLevel`, closing the overlay unlocks the next level. Without a friend nothing is built.
    void setData(int level, const RankData& rankData, bool applyNewLevel = true);
    void removeComplete() override;

private:
    void playScene() override;
    void climb();
    void releaseParts() override;

    rt::Ptr<rt::Node> arrow_, ownPlate_, friendPlate_;
    bool applyNewLevel_ = true;
};

}  // namespace meta
