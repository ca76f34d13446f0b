/*
 * Draws one booster slot and keeps it in step with the player's progress and stock. makeSlots
 * builds the row and fillSlots then sets the state of each slot, so it must run after makeSlots
 * and again whenever progress changes. What a slot shows follows from locked_ and owned_, and
 * updataItemCount is where both are turned into visible parts.
 */
#include "meta/start/StartPanelItem.h"

#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"

namespace meta {
namespace {

using namespace toolkit;

// The origin is the slot's middle, so corner-based positions lose 50 on each axis: the plus at 73
// lands at 23.
constexpr double kHalf = StartPanelItem::kSize / 2.0;
/// From the slot's top left corner.
constexpr rt::Point kPlusAt{73, 73};
constexpr rt::Point kCountFromPlus{1, 1};
constexpr rt::Point kLockAt{-17, -22};
constexpr double kLockedAlpha = 0.3;
constexpr double kCountScale = 0.6;

}  // namespace

StartPanelItem::StartPanelItem(const data::Goods& goods) {
    item_ = &goods;
    bk_ = ui::putCentered(this, ui::background(BG_GOODS_WH, kSize, kSize));
    // The goods pictures are drawn larger than a slot.
    picture_ = ui::putCentered(this, ui::fitted(ui::goodsPicture(goods.id), kSize));
    push_ = ui::put(this, ui::button(BTN_ADD), kPlusAt.x - kHalf, kPlusAt.y - kHalf);
    countHolder_ =
        ui::put(this, rt::make<rt::Sprite>(), push_->x() + kCountFromPlus.x, push_->y() + kCountFromPlus.y);
    // Invisible and added last, it covers the slot from -50 to 50 on both axes.
    touchQuad_ = ui::put(this, rt::make<rt::Quad>(kSize, kSize), -kHalf, -kHalf);
    touchQuad_->setAlpha(0);
    addEventListener(rt::TouchEvent::TOUCH, this, &StartPanelItem::onTouch);
}

std::vector<rt::Ptr<StartPanelItem>> StartPanelItem::makeSlots() {
    std::vector<rt::Ptr<StartPanelItem>> slots;
    for (const int id : data::GoodsId::kBoosters) {
        if (const data::Goods* goods = data::GoodData::getGood(id))
            slots.push_back(rt::make<StartPanelItem>(*goods));
    }
    return slots;
}

// Suppose a booster unlocks at level 8 and the player has just got there: the slot stays locked
// and is returned. Clearing the level-up mark means the next call finds it an ordinary unlocked
// slot, and that one level-up is reported once.
rt::Ptr<StartPanelItem> StartPanelItem::fillSlots(const std::vector<rt::Ptr<StartPanelItem>>& slots) {
    data::User& user = data::user();
    rt::Ptr<StartPanelItem> reached;
    for (const auto& slot : slots) {
        const int unlockLevel = slot->item_->unlocklv;
        slot->owned_ = user.getUserItemCount(slot->item_->id);
        const bool justReached = user.getMaxLevel() == unlockLevel && user.getIsLvUping();
        if (user.getMaxLevel() < unlockLevel || justReached) {
            slot->setLocked();
            slot->updataItemCount();
        } else {
            slot->setUnlocked();
        }
        if (justReached) {
            user.setLvUp(false);
            reached = slot;
        }
    }
    return reached;
}

void StartPanelItem::setLocked() {
    // Without this, a second call would put another lock on the slot and lose the pointer to the
    // first.
    if (locked_) return;
    locked_ = true;
    lock_ = ui::put(this, ui::icon(ICON_LOCK), kLockAt.x, kLockAt.y);
    picture_->setAlpha(kLockedAlpha);
    countHolder_->setVisible(false);
    push_->setVisible(false);
}

void StartPanelItem::setUnlocked() {
    ui::release(lock_);
    // Must precede the update, which leaves the plus and the picture alone while the slot is
    // locked.
    locked_ = false;
    updataItemCount();
}

void StartPanelItem::setItemCount(int count) {
    owned_ = count;
    updataItemCount();
}

void StartPanelItem::updataItemCount() {
    // A locked slot with nothing owned keeps what setLocked hid. A locked one with stock goes on
    // to show its count, but stops before the plus and the fade.
    if (locked_ && owned_ == 0) return;
    countHolder_->removeChildren(true);
    if (owned_ > 0) ui::putCentered(countHolder_, ui::scaled(ui::number("GreenNum", owned_), kCountScale));
    countHolder_->setVisible(owned_ > 0);
    if (locked_) return;
    push_->setVisible(owned_ == 0);
    // Undoes the 0.3 that setLocked gave the picture.
    picture_->setAlpha(1);
    EFTTween::getInstance().pushTeamAlpha({picture_, countHolder_, push_}, 0, 1, 0, this);
}

void StartPanelItem::setItemVisible(bool visible) {
    for (const auto& part : {picture_, rt::Ptr<rt::Node>(countHolder_), push_}) part->setVisible(visible);
}

void StartPanelItem::onTouch(rt::TouchEvent& event) {
    if (!locked_) onBuyItem(event);
}

void StartPanelItem::GC() {
    // Stopped first, so that no tween goes on driving a picture that has been released.
    rt::killTweensOf(picture_);
    ui::release(picture_, lock_, countHolder_, touchQuad_);
}

}  // namespace meta
