/*
 * Builds the window that sells one bundle of a booster. A subclass calls addCard first, then
 * describe and offer, which add to the frame and fill the card. Once the window is up, active
 * fades in the texts and starts the card's own animation. A tap on the button leads to buy, which
 * either opens the gem shop or takes the gems, adds the boosters and closes the window.
 */
#include "shop/booster/BundleDialog.h"

#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/ItemKit.h"
#include "shop/booster/ItemSinglePanel.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;

// Count, price and discount are all read at this one index, so that they describe the same bundle.
constexpr int kTier = 1;
constexpr double kCardY = 130;
constexpr double kNameY = 292;
constexpr double kDescriptionY = 340;

}  // namespace

void BundleDialog::addCard() {
    addFrame("dialogBuyItem_title");
    card_ = ui::put(this, rt::make<ItemSinglePanel>(), kMiddle - ItemSinglePanel::kSize / 2.0, kCardY);
}

void BundleDialog::describe(const data::Goods& goods) {
    name_ = addName(ui::tr(goods.name), kNameY);
    description_ = addDescription(goods.des, kDescriptionY);
}

// addCard must have run, since the card is filled here without a check.
void BundleDialog::offer(const data::ItemData& bundles) {
    const int count = bundles.getCountByIndex(kTier);
    const int price = bundles.getCashByIndex(kTier);
    card_->setData(bundles.id, count, bundles.getDisCountByIndex(kTier));
    // Gem, price and label in the button's own lettering, like the game's other gem buttons.
    const auto button =
        rt::make<SpeBtn>(BTN_GREEN, ui::tr("button_buy"), std::to_string(price), ICON_JEWEL_SMALL);
    ui::put(this, button, kMiddle, kButtonY + button->height() / 2);
    // The values are captured by copy, so the tap does not need `bundles` to outlive this call.
    ui::onTap(button, this, [this, id = bundles.id, count, price] { buy(id, count, price); });
}

void BundleDialog::active() {
    BoosterDialog::active();
    fadeIn({name_, description_});
    // There is no card when addCard has not run.
    if (card_) card_->active();
}

void BundleDialog::buy(int itemId, int count, int price) {
    // A negative price sells nothing and leaves the window open. A price equal to the balance is
    // enough: 9 gems pay for a bundle of 9.
    if (price < 0) return;
    if (price > data::user().getCurrentCash()) {
        app::PanelManager::getInstance().addBuyGemsPanel();
        return onGemsShort();
    }
    {
        // The guard lives until the end of this block, so both changes fall within it, and it is
        // gone before the window closes.
        const data::Storage::OneWrite priceWithTheBoosters;
        data::user().setCash(price, false);
        data::user().setItems(itemId, count);
    }
    close();
}

void BundleDialog::clear() {
    ui::release(card_, name_, description_);
    BoosterDialog::clear();
}

}  // namespace shop
