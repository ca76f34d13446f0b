#pragma once

#include "runtime/display/Sprite.h"

namespace level {

// PLACEHOLDER
/// The displays around the board.
class GamePanel : public rt::Sprite {
public:
    /// Fills them for a new level.
    void initData() {}
    /// Redraws them from the counters of a resumed level.
    void onRestored() {}
    void ClearMouseItem() {}
};

}  // namespace level
