#pragma once

#include "runtime/display/Sprite.h"

namespace ftue {

struct FtueItem;

/// A step's veil, which leaves its highlight lit, and above it the unseen blocker, which takes every touch
/// outside the clickable rectangle.
class FtueBackGround : public rt::Sprite {
public:
    /// Registers the atlas that both are cut from.
    static void loadAtlas();

    void setBackGround(const FtueItem& step);
    void clear() { removeChildren(true); }
};

}  // namespace ftue
