#pragma once

#include "data/save/Storage.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace meta {

// PLACEHOLDER
/// The holder of the level map.
class BottomBar : public rt::Sprite {
public:
    static BottomBar& getInstance() { return rt::scoped<BottomBar>(); }

    void setData(bool /*isFirstLogin*/ = true) { data::Storage::saveLastGameInfo(1); }
    void GC() {}
    void onWorldTimerRunHandler(double /*seconds*/) {}
};

}  // namespace meta
