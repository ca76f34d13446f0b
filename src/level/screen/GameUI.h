#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace level {

// PLACEHOLDER
/// The in-level screen.
class GameUI : public rt::Sprite {
public:
    static GameUI& GetInstance() { return rt::scoped<GameUI>(); }

    void setMouseHanlder(bool touchable) { setTouchable(touchable); }
    void Clear() {}
    void ClearGameCore() {}
    void onWorldTimerRunHandler(double /*seconds*/) {}
};

}  // namespace level
