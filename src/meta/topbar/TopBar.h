#pragma once

#include <string_view>

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
class TouchEvent;
}  // namespace rt

namespace meta {

class CashBar;
class EntryButton;
class LifeBar;

/// The counters and buttons over the map, and the settings menu, which alone stays during a level.
class TopBar : public rt::Sprite {
public:
    /// The buttons that can carry a badge: the backpack, the gift packs and the lottery dish.
    enum ButtonType { BAG_TYPE = 1, GIFT_TYPE = 2, DISH_TYPE = 3 };

    static TopBar& getInstanse();
    TopBar();

    /// The arrivals since the backpack and the gift packs were last opened; those windows reset them.
    static int BAG_NUM();
    static void setBAG_NUM(int count);
    static int GIFT_NUM();
    static void setGIFT_NUM(int count);
    /// Whether the first-purchase pack has been bought, in this run or an earlier one.
    static bool hasBuyFirPay();

    /// Redraws the gems.
    void update();
    /// Redraws the total stars.
    void updateStar();
    /// Hides all but the settings menu.
    void onGotoGame();
    /// Shows the rest again, and takes up the gift offers that the level has opened.
    void onExitGame();
    /// "outGame" is the map's form; any other text is the level's.
    void resetSettingMenu(std::string_view form = "outGame");

    /// Counts one more arrival on a button's badge. The dish's badge always reads 1.
    void addBottomBtnIcon(int type);
    /// Takes a badge down and leaves its count alone.
    void removeBottomBtnIcon(int type);
    void enableGiftBtn(bool show);
    void setDishBtnVisible(bool visible = false);
    /// A one-time pack was bought: no other is offered in this run.
    void removeFirPayBtn();

    /// Changes nothing: the panel mask is what keeps touches from the bar.
    void setMouseEnabled(bool /*enabled*/ = false) {}
    void onWorldTimerRunHandler(double seconds);

private:
    void addFirstPurchaseOffer();
    void layOutBottomRow();
    EntryButton* buttonOf(int type) const;
    void onTouch(rt::TouchEvent& event);

    rt::Ptr<rt::Sprite> hud_;
    rt::Ptr<CashBar> cashBar_;
    rt::Ptr<LifeBar> lifeBar_;
    rt::Ptr<rt::Armature> star_;
    rt::Ptr<rt::Node> starPicture_, starCount_;
    rt::Ptr<EntryButton> bagButton_, giftButton_, dishButton_, firstPayButton_;
};

}  // namespace meta
