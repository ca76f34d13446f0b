#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace meta {

// PLACEHOLDER
/// The counters and buttons over the map.
class TopBar : public rt::Sprite {
public:
    static TopBar& getInstanse() { return rt::scoped<TopBar>(); }

    enum ButtonType { BAG_TYPE = 1, GIFT_TYPE = 2, DISH_TYPE = 3 };
    static bool hasBuyFirPay() { return false; }
    void removeBottomBtnIcon(int /*type*/) {}
    void addBottomBtnIcon(int /*type*/) {}
    static void setBAG_NUM(int /*count*/) {}
    static void setGIFT_NUM(int /*count*/) {}
    void enableGiftBtn(bool /*show*/) {}
    void setDishBtnVisible(bool /*visible*/ = false) {}
    void setMouseEnabled(bool /*enabled*/ = false) {}
    void update() {}
    void updateStar() {}
    void onGotoGame() {}
    void onExitGame() {}
    void resetSettingMenu(std::string_view /*form*/ = "outGame") {}
    void removeFirPayBtn() {}
    void onWorldTimerRunHandler(double /*seconds*/) {}
};

}  // namespace meta
