#pragma once

#include <vector>

#include "shop/booster/ItemShowBasePanel.h"

namespace rt {
class Quad;
}

namespace meta {

/// A booster's slot on the level start panel: its picture, and its count or a plus that offers it for gems.
/// Its origin is its middle.
class StartPanelItem : public shop::ItemShowBasePanel {
public:
    static constexpr int kSize = 100;

    explicit StartPanelItem(const data::Goods& goods);

    /// One slot for each booster, in the order in which they unlock. Goods without a record have none.
    static std::vector<rt::Ptr<StartPanelItem>> makeSlots();
    /// Locks or unlocks the slots by the player's progress and shows the owned counts. Returns the slot whose
    /// booster the player has just reached, which stays locked until it is unlocked before the player's eyes.
    static rt::Ptr<StartPanelItem> fillSlots(const std::vector<rt::Ptr<StartPanelItem>>& slots);

    void setLocked();
    void setUnlocked();
    void setUnlock() { setUnlocked(); }
    void setItemCount(int count);
    /// Shows the count, or the plus while none is owned; an unlocked slot fades its parts in.
    void updataItemCount();
    bool getLockStatus() const { return locked_; }
    /// Shows or hides the picture, the count and the plus together.
    void setItemVisible(bool visible);
    void GC();

private:
    void onTouch(rt::TouchEvent& event);

    rt::Ptr<rt::Node> picture_, lock_;
    rt::Ptr<rt::Sprite> countHolder_;
    rt::Ptr<rt::Quad> touchQuad_;
    bool locked_ = false;
    int owned_ = 0;
};

}  // namespace meta
