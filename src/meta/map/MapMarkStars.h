#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
}

namespace meta {

/// The stars on a level mark. They take no touches.
class MapMarkStars : public rt::Sprite {
public:
    MapMarkStars() { setTouchable(false); }

    /// Shows a level's best stars. Unless it is the first fill, stars that are right already are kept.
    void setStars(int level, bool firstFill);
    /// -1 before the first fill.
    int starNum() const { return starNum_; }
    void GC();

private:
    rt::Ptr<rt::Armature> starArmature_;
    int starNum_ = -1;
};

}  // namespace meta
