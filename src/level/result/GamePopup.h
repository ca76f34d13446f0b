#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace level {

// PLACEHOLDER
/// The layer of the win and loss animations.
class GamePopup : public rt::Sprite {
public:
    static GamePopup& getInstance() { return rt::scoped<GamePopup>(); }

    /// True while the result mask is up.
    static bool b_has() { return false; }
};

}  // namespace level
