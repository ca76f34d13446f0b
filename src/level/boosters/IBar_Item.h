#pragma once

#include "runtime/display/Sprite.h"

namespace data {
struct Goods;
}
namespace rt {
class TouchEvent;
}

namespace level {

/// One slot of the booster bar: the booster, and how many the player owns or else its price. Its origin is
/// the middle of the booster's picture.
class IBar_Item : public rt::Sprite {
public:
    using Tapped = std::function<void(IBar_Item&)>;

    IBar_Item(const data::Goods& goods, Tapped onTapped);

    int itemId() const { return itemId_; }
    int price() const { return price_; }
    bool inStock() const { return count_ > 0; }
    /// In stock, or lent by the tutorial on the level that unlocks it.
    bool isExists() const { return inStock() || lent_; }
    bool isAvailable() const { return touchable(); }

    /// Shows what the player owns now.
    void setItemData();
    /// An unavailable slot is grey and takes no touches.
    void setAvailable(bool available);
    void onTouch(rt::TouchEvent& event);

private:
    int itemId_;
    int price_;
    int unlockLevel_;
    Tapped onTapped_;
    int count_ = 0;
    bool lent_ = false;
    rt::Ptr<rt::Sprite> priceTag_;
    rt::Ptr<rt::Sprite> badge_;
};

}  // namespace level
