#pragma once

#include "runtime/display/Sprite.h"

namespace data {
struct Goods;
}
namespace rt {
class TouchEvent;
}

namespace shop {

/// The base of a slot that shows one booster. The subclass fills and lays out the fields.
class ItemShowBasePanel : public rt::Sprite {
protected:
    /// Offers the booster for gems, or uses it where the tutorial asks for that.
    void onBuyItem(rt::TouchEvent& event);
    virtual void onUseItem(rt::TouchEvent& event);

    rt::Ptr<rt::Node> bk_;
    rt::Ptr<rt::Node> push_;  ///< the plus that shows while none is owned
    rt::Ptr<rt::Node> count_;
    const data::Goods* item_ = nullptr;  ///< null for an empty slot
};

}  // namespace shop
