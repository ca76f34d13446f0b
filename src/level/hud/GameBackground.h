#pragma once

#include "foundation/Window.h"

namespace level {

/// The backdrop behind a level and its result dialog.
class GameBackground : public foundation::Window {
public:
    static GameBackground& getInstance();
    GameBackground() { setTouchable(false); }

    /// Builds the picture unless it is there, and centres it on the screen.
    void initData();
    void Clear() { removeChildren(true); }
};

}  // namespace level
