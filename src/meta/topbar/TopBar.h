#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace meta {

// PLACEHOLDER
/// The counters and buttons over the map.
class TopBar : public rt::Sprite {
public:
    static TopBar& getInstanse() { return rt::scoped<TopBar>(); }

    void update() {}
    void updateStar() {}
    void onGotoGame() {}
    void onExitGame() {}
    void resetSettingMenu(std::string_view /*form*/ = "outGame") {}
    void removeFirPayBtn() {}
    void onWorldTimerRunHandler(double /*seconds*/) {}
};

}  // namespace meta
