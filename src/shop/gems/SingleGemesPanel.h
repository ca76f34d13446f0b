#pragma once

#include "runtime/display/Sprite.h"

namespace shop {

/// One pack of the gem shop, centred on its origin. Empty for a shop id that the table lacks.
class SingleGemesPanel : public rt::Sprite {
public:
    static constexpr int kSize = 243;

    explicit SingleGemesPanel(int shopId);

    /// Starts the purchase of the pack.
    void onBuy();
    void GC() { removeChildren(true); }

private:
    void addBonusCorner(int extra);
    void addPrice(double yuan);

    int shopId_;
};

}  // namespace shop
