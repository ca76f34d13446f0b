#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace rt {
class TouchEvent;
}

namespace ftue {

/// The topmost layer. Given a picture of the screen, it takes every touch, and hands those on the picture's
/// clear pixels to what the current step is about. No step uses it at present.
class LumoFtueManager : public rt::Sprite {
public:
    static LumoFtueManager& getInstance() { return rt::scoped<LumoFtueManager>(); }

    void addFtueBg(rt::Bitmap hitMap);
    void clear();

private:
    void onTouch(rt::TouchEvent& event);

    rt::Bitmap hitMap_;
};

}  // namespace ftue
