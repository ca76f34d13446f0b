/*
 * Fills the bundle window for one booster and, from active until close, keeps a translucent black
 * sheet behind its parts. It needs both the goods record and the bundle record, and it closes
 * through the panel manager rather than the show list.
 */
#include "shop/booster/BuyItemPanel.h"

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/tables/GoodData.h"
#include "data/tables/ItemKit.h"
#include "runtime/display/Quad.h"
#include "toolkit/Ui.h"

namespace shop {

void BuyItemPanel::setData(int itemId, bool /*isUseCoin*/) {
    const data::Goods* goods = data::GoodData::getGood(itemId);
    const data::ItemData* bundles = data::ItemKit::getItemDataByID(itemId);
    // Both records are checked before anything is built, so the window is never half filled.
    if (!goods || !bundles) return clear();
    addCard();
    describe(*goods);
    offer(*bundles);
}

void BuyItemPanel::active() {
    constexpr double kShadeAlpha = 0.3;
    BundleDialog::active();
    const app::MainValue& screen = app::mainValue();
    // Index 0 puts the sheet beneath the frame and the card, which are already there.
    shade_ = addChildAt(rt::make<rt::Quad>(screen.visibleWidth(), screen.visibleHeight(), 0x000000), 0);
    // The sheet is a child of the window, so the screen's origin has to be converted: in an
    // unscaled window at (40, 100) it goes to (-40, -100).
    shade_->setPosition(globalToLocal({0, 0}));
    shade_->setAlpha(kShadeAlpha);
}

void BuyItemPanel::close() {
    setTouchable(false);
    toolkit::ui::release(shade_);
    app::PanelManager::getInstance().removePanel(this);
}

}  // namespace shop
