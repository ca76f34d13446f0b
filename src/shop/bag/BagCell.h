#pragma once

#include <optional>

#include "runtime/display/Sprite.h"
#include "shop/bag/BagEntry.h"

namespace shop {

/// One slot of the backpack.
class BagCell : public rt::Sprite {
public:
    static constexpr int kSize = 238;

    BagCell();

    void setData(const BagEntry& entry);
    /// Empties the slot.
    void removeIconAndNum();
    const std::optional<BagEntry>& getGoods() const { return entry_; }
    /// The goods id; 0 for a pack or an empty slot.
    int getItemId() const;
    void gc() { removeFromParent(true); }

private:
    std::optional<BagEntry> entry_;
    rt::Ptr<rt::Node> well_, plate_, picture_, count_;
};

}  // namespace shop
