/*
 * Handles taps on a booster's slot. When the selected level and the current tutorial step together
 * form one of the listed lessons, the tap uses the booster and ends the tutorial step. Otherwise
 * it fills and shows the purchase window, provided the panel manager agrees. An empty slot, or a
 * touch that ends outside the slot, does nothing.
 */
#include "shop/booster/ItemShowBasePanel.h"

#include <algorithm>

#include "app/MainValue.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "data/tables/Goods.h"
#include "ftue/FtueManager.h"
#include "runtime/display/TouchEvent.h"
#include "shop/booster/BuyItemPanel.h"

namespace shop {
namespace {

using app::SoundManager;

/// The level and the tutorial step at which each booster is taught.
constexpr std::pair<int, int> kLessons[] = {{5, 8}, {7, 10}, {18, 16}, {23, 18}, {31, 23}, {35, 25}};

}  // namespace

void ItemShowBasePanel::onBuyItem(rt::TouchEvent& event) {
    if (!item_ || !event.endedOn(this)) return;
    ftue::FtueManager& tutorial = ftue::FtueManager::getInstance();
    BuyItemPanel& window = BuyItemPanel::getInstance();
    // Level and step must match as a pair: level 7 at step 10 is a lesson, level 7 at step 8 is
    // not.
    if (std::ranges::count(kLessons,
                           std::pair{app::mainValue().SELECTED_LEVEL(), tutorial.getCurrentFtueId()})) {
        // This call is virtual, so a subclass decides what using the booster means. It runs while
        // the tutorial step is still current.
        onUseItem(event);
        tutorial.removeFtue();
    } else if (app::PanelManager::getInstance().prepareToShow(&window)) {
        // All slots share one window, so it is filled with this slot's booster at each opening.
        window.setData(item_->id);
        window.show();
    }
    // The sound also plays when the manager refuses the window.
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_Reminder);
}

void ItemShowBasePanel::onUseItem(rt::TouchEvent& event) {
    if (item_ && event.endedOn(this)) SoundManager::getInstance().playSoundEffect(SoundManager::LV_Reminder);
}

}  // namespace shop
