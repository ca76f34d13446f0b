#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
}

namespace meta {

class MapMarkStars;

/// One level on the map, with its number and its stars. Its origin is its middle.
class MapLevelMark : public rt::Sprite {
public:
    /// The room that a mark takes in the grid.
    static constexpr rt::Point kSize{124, 121};

    /// Shows a level as the player's progress has it now. Only an open level takes touches.
    void resetData(int level);
    /// -1 before the first fill.
    int getLevel() const { return level_; }
    bool isActive() const { return isActive_; }
    /// Null before the first fill.
    const MapMarkStars* stars() const { return starsContainer_.get(); }
    void GC();

private:
    rt::Ptr<rt::Node> makeNumber(bool newest) const;
    void addHalo();

    int level_ = -1;
    bool isActive_ = false;
    rt::Ptr<rt::Armature> levelMarkArmature_;
    rt::Ptr<rt::Armature> halo_;
    rt::Ptr<MapMarkStars> starsContainer_;
};

}  // namespace meta
