#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Sprite.h"
#include "treasure/rules/GameItem.h"

namespace rt {
class TouchEvent;
}

namespace level {

class IBar_Item;

/// The booster bar: a slot for each unlocked booster, and the gauge. It hands the picked booster to the
/// engine, and charges for it once that reports it used. Its origin is its lower left corner.
class ItemBar : public rt::Sprite {
public:
    static constexpr double kSlotStep = 80;

    static ItemBar& getInstance();
    ItemBar();

    /// When set, it is told after each change whether a booster is now picked.
    static std::function<void(bool picked)>& onClickItemFunction() { return getInstance().hook_; }

    /// Refills the bar for a new level, and leaves it inactive.
    void initData();
    /// An inactive bar is pale and takes no touches.
    void setActive(bool active);
    /// Greys the boosters that would find nothing to do on the board.
    void updateItemAvailable();
    /// The engine has used the picked booster; null when it erased nothing, which is not charged.
    void onUseItem(const treasure::GameItem* item);

    /// Drops the picked booster and its cursor.
    void ClearMouseItem();
    /// Also drops the board's highlight.
    void clearMouseItem();

    int getItemsNum() const { return static_cast<int>(slots_.size()); }
    /// Null while the booster is locked.
    IBar_Item* slotOf(int itemId) const;
    /// Hands a touch to the slot at an index, if there is one.
    void onFTUETouch(rt::TouchEvent& event, int index);
    double getBkImageHeight() const { return shelf_ ? shelf_->height() : 0; }

private:
    void refresh();
    void addUnlockedSlots();
    void onTouch(rt::TouchEvent& event);
    void onSlotTapped(IBar_Item& slot);
    void sendToShop();
    bool isNextPickFree() const;
    /// Picks the booster of a slot or of the gauge, or puts it back when it is the picked one.
    void updataMouseItem(int itemId, rt::Node& source, rt::Point at);
    void charge(int itemId);
    void tellHook(bool picked) const;

    std::vector<rt::Ptr<IBar_Item>> slots_;
    rt::Ptr<rt::Node> shelf_;
    rt::Weak<rt::Node> picked_;
    std::function<void(bool)> hook_;
    bool freePickUsed_ = false;
};

}  // namespace level
