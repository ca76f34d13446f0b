#pragma once

#include "data/player/Friend.h"
#include "meta/rank/FriendOverlay.h"
#include "runtime/core/Scope.h"

namespace rt {
class Armature;
}

namespace meta {

/// The overlay for catching up with a friend: the player's balloon overtakes the friend's. Closing it unlocks
/// the next level.
class PassFriendPanel : public FriendOverlay {
public:
    static PassFriendPanel& getInstance() { return rt::scoped<PassFriendPanel>(); }

    void setData(int level, const data::Friend& passFriend);
    void removeComplete() override;

private:
    struct Balloon {
        rt::Ptr<rt::Armature> armature;
        Parts shownOnArrival;
    };

    rt::Ptr<rt::Armature> addBalloon(std::string_view name, rt::Point at);
    rt::Ptr<rt::Node> addName(const std::string& name, rt::Point portrait);
    void playScene() override;
    void releaseParts() override;

    std::vector<Balloon> balloons_;
};

}  // namespace meta
