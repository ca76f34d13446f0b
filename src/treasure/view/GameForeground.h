#pragma once

#include "runtime/display/Sprite.h"
#include "treasure/rules/Level.h"

namespace treasure {

/// The decorations that lie over the pieces.
class GameForeground : public rt::Sprite {
public:
    GameForeground() { setTouchable(false); }

    /// Of several decorations for one cell, the last is shown.
    void Draw(const std::vector<Decoration>& decorations);
    void Clear() { removeChildren(); }
};

}  // namespace treasure
