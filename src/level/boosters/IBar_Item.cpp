/*
 * Builds a booster's slot once from its goods record and refreshes the parts that depend on stock
 * when asked. The constructor leaves the badge empty and count_ at zero, so setItemData has to run
 * before the slot can show what the player owns. Availability has no field of its own:
 * setAvailable writes the touchable flag, and onTouch reads it back before it reports a tap.
 */
#include "level/boosters/IBar_Item.h"

#include "data/DataManager.h"
#include "data/tables/Goods.h"
#include "ftue/FtueManager.h"
#include "level/common/Shell.h"
#include "runtime/display/Filter.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/Ui.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kIconScale = 0.23;
constexpr double kTagY = 50;
constexpr double kGemWidth = 28;
constexpr double kGemGap = 3;
constexpr double kNumberScale = 0.5;
constexpr rt::Point kBadgeCentre{14, 46};
constexpr double kWidestCount = 27;

rt::Ptr<rt::Node> numberOf(int value) {
    return ui::scaled(ui::number("YwlRedBtn", value), kNumberScale);
}

}  // namespace

IBar_Item::IBar_Item(const data::Goods& goods, Tapped onTapped)
    : itemId_(goods.id), price_(goods.cash), unlockLevel_(goods.unlocklv), onTapped_(std::move(onTapped)) {
    ui::putCentered(this, ui::scaled(ui::goodsPicture(itemId_), kIconScale));

    priceTag_ = ui::put(this, rt::make<rt::Sprite>(), 0, kTagY);
    ui::putCentered(priceTag_, ui::icon(ICON_ITEM_CELL_BAR));
    const auto digits = numberOf(price_);
    // Gem and digits are centred as one group. With digits 40 wide, the gem spans -35.5 to -7.5
    // and the digits -4.5 to 35.5, which leaves the gap of 3 between them.
    ui::putCentered(priceTag_, ui::fitted(ui::icon(ICON_JEWEL_TOP), kGemWidth),
                    -(digits->width() + kGemGap) / 2, -1);
    ui::putCentered(priceTag_, digits, (kGemWidth + kGemGap) / 2, -1);

    badge_ = ui::put(this, rt::make<rt::Sprite>(), kBadgeCentre.x, kBadgeCentre.y);
    addEventListener(rt::TouchEvent::TOUCH, this, &IBar_Item::onTouch);
}

void IBar_Item::setItemData() {
    count_ = data::user().getUserItemCount(itemId_);
    // Lending makes isExists true but leaves the count alone, so a lent booster with no stock
    // still shows its price.
    lent_ = runningLevel() == unlockLevel_ && ftue::FtueManager::getInstance().haveFtueByLv(unlockLevel_);
    priceTag_->setVisible(!inStock());
    // Emptied on each call, or a new count would be laid over the old one. With nothing in stock
    // it stays empty.
    badge_->removeChildren(true);
    if (!inStock()) return;
    ui::putCentered(badge_, ui::icon(ICON_ITEM_NUM_BG));
    ui::putCentered(badge_, ui::fitted(numberOf(count_), kWidestCount));
}

void IBar_Item::setAvailable(bool available) {
    // Skips building a new filter when nothing changes.
    if (available == isAvailable()) return;
    setTouchable(available);
    const auto grey = available ? nullptr : rt::make<rt::ColorMatrixFilter>();
    if (grey) grey->adjustSaturation(-1);
    // A null filter takes the grey away again.
    setFilter(grey);
}

void IBar_Item::onTouch(rt::TouchEvent& event) {
    // onTouch is public, so the test also covers calls that do not come from the slot's own
    // listener.
    if (isAvailable() && event.endedOn(this)) onTapped_(*this);
}

}  // namespace level
