/*
 * Builds the row of booster slots and carries a pick from tap to payment. A tap on a slot is
 * checked against stock, free pick and cash, then joins the gauge's own callback in
 * updataMouseItem, which marks the source, gives the item to the engine and shows the cursor.
 * Nothing is paid at that point: onUseItem charges when the engine reports back, then drops the
 * pick. The weak pointer picked_ links these steps, because it tells which slot or gauge must be
 * restored and whether a second tap means putting back.
 */
#include "level/boosters/ItemBar.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/player/PlayerAttributeEvent.h"
#include "data/tables/GoodData.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/IBar_Item.h"
#include "level/boosters/MouseItem.h"
#include "level/common/Shell.h"
#include "level/hud/GameScenePanel.h"
#include "level/rescue/FailUseItemPanel.h"
#include "level/screen/GameUI.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Scope.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/Ui.h"

namespace level {

using namespace toolkit;
using data::GoodsId::kBoosters;
using Statistics = online::StatisticsManagerNew;

namespace {

/// The shelf's width for one to six slots.
constexpr int ITEM_POS[] = {100, 186, 260, 340, 423, 505};
constexpr int kShelfHeight = 100;
constexpr rt::Point kFirstSlot{50, -72};
constexpr double kPaleAlpha = 0.5;

/// The steps that ask for a booster to be picked. On their levels the first pick is free.
constexpr TutorialStep kPickSteps[] = {{5, 8}, {7, 10}, {18, 16}, {23, 18}, {31, 23}, {35, 25}};
// Tutorial steps that end when the booster is used, not when it is picked; onUseItem checks them.
constexpr int kUseSteps[] = {9, 11, 17};
/// Any pick ends the step of these levels, whose boosters need no tap on the board.
constexpr int kOneStepLevels[] = {23, 31};

template <class Range>
bool holds(const Range& values, int value) {
    return std::ranges::find(values, value) != std::end(values);
}

}  // namespace

ItemBar& ItemBar::getInstance() {
    return rt::scoped<ItemBar>();
}

ItemBar::ItemBar() {
    FreeBar& gauge = *addChild(rt::share(&FreeBar::getInstance()));
    gauge.addCallBack(
        rt::guard(this, [this, &gauge](int itemId, rt::Point at) { updataMouseItem(itemId, gauge, at); }));
    addEventListener(rt::TouchEvent::TOUCH, this, &ItemBar::onTouch);
    // The goods can change while the bar is off the stage, so a refresh then is skipped; initData
    // brings the slots up to date for the next level.
    data::PlayerAttributeEvent::addEventListener(data::PlayerAttributeEvent::REFRESH_GOODS, this, [this] {
        if (stage()) refresh();
    });
}

// The old pick goes first, so that its slot has its full alpha back and the engine holds no
// booster from before. The bar stays off until a goal card's removeComplete switches it on.
void ItemBar::initData() {
    ClearMouseItem();
    refresh();
    setActive(false);
}

void ItemBar::setActive(bool active) {
    setTouchable(active);
    setAlpha(active ? 1 : kPaleAlpha);
}

void ItemBar::refresh() {
    freePickUsed_ = false;
    addUnlockedSlots();
    FreeBar::getInstance().setData();
    for (const auto& slot : slots_) slot->setItemData();
    updateItemAvailable();
}

// Slots follow the order of kBoosters, and slots_.size() is the index of the next one to add. The
// loop stops at the first locked booster, so a later one waits even if its own level is reached.
// Slots are only added here, never removed.
void ItemBar::addUnlockedSlots() {
    const std::size_t before = slots_.size();
    while (slots_.size() < kBoosters.size()) {
        const data::Goods* goods = data::GoodData::getGood(kBoosters[slots_.size()]);
        if (!goods || goods->unlocklv > data::user().getMaxLevel()) break;
        const auto slot =
            rt::make<IBar_Item>(*goods, rt::guard(this, [this](IBar_Item& tapped) { onSlotTapped(tapped); }));
        slots_.push_back(ui::put(this, slot, kFirstSlot.x + kSlotStep * getItemsNum(), kFirstSlot.y));
    }
    // Without a new slot the old shelf stays. This also covers an empty bar, where the index size
    // - 1 below would be out of range.
    if (slots_.size() == before) return;
    ui::release(shelf_);
    // Three slots take ITEM_POS[2], a width of 260. Child index 0 puts the shelf behind the slots,
    // and ITEM_POS needs an entry for every booster that kBoosters can add.
    shelf_ = addChildAt(ui::background(BG_ITEM_BAR, ITEM_POS[slots_.size() - 1], kShelfHeight), 0);
    shelf_->setY(-kShelfHeight);
}

IBar_Item* ItemBar::slotOf(int itemId) const {
    const auto found = std::ranges::find(slots_, itemId, &IBar_Item::itemId);
    return found == slots_.end() ? nullptr : found->get();
}

// Only these two boosters depend on the state of the board; a locked one has no slot and is passed
// over. It runs after setItemData in refresh.
void ItemBar::updateItemAvailable() {
    if (IBar_Item* torch = slotOf(data::GoodsId::kTorch))
        torch->setAvailable(GameUI::Game().PliersItemAvailable());
    if (IBar_Item* spider = slotOf(data::GoodsId::kSpider))
        spider->setAvailable(GameUI::Game().KeyItemAvailable());
}

void ItemBar::onFTUETouch(rt::TouchEvent& event, int index) {
    if (index < 0 || index >= getItemsNum()) return;
    // The lesson's layer above took the touch; the slot judges it as one of its own.
    rt::Touch touch = event.touch();
    touch.target = slots_[index];
    rt::TouchEvent onSlot(std::move(touch));
    slots_[index]->onTouch(onSlot);
}

// The engine would take a release on the bar for a tap on the floor below the board.
void ItemBar::onTouch(rt::TouchEvent& event) {
    if (event.getTouch(this, rt::TouchPhase::Ended)) event.stopPropagation();
}

// A free pick needs a level from kPickSteps, an empty hand and no earlier free pick. Only the
// level is compared, not the step: on level 7 the pick is free whether or not step 10 is showing.
// Changing from one booster in hand to another is therefore not free.
bool ItemBar::isNextPickFree() const {
    return !freePickUsed_ && !GameUI::Core().CurrentUseItem() &&
           std::ranges::find(kPickSteps, runningLevel(), &TutorialStep::level) != std::end(kPickSteps);
}

void ItemBar::onSlotTapped(IBar_Item& slot) {
    const bool granted = slot.inStock() || (slot.isExists() && isNextPickFree());
    // The picked slot skips the check, since tapping it only puts the booster back. Cash equal to
    // the price is enough: at a price of 9, 9 passes and 8 leads to the shop.
    if (picked_.get() != &slot && !granted && data::user().getCurrentCash() < slot.price())
        return sendToShop();
    FreeBar::disableOnFree();
    endShowingStep(kPickSteps, ftue::Ending::SlotTapped);
    updataMouseItem(slot.itemId(), slot, slot.localToGlobal({}));
}

// If the panel for a failed use is showing, it makes way for the shop and the result panel follows
// once the shop closes. Otherwise play goes on, and the hook is told what is in hand at the moment
// of closing, not of opening.
void ItemBar::sendToShop() {
    clearMouseItem();
    if (!FailUseItemPanel::b_show())
        return openGemShop(rt::guard(this, [this] { tellHook(static_cast<bool>(picked_)); }));
    GameScenePanel::getInstance().removeFailUseItemPanel();
    openGemShop([] { GameUI::GetInstance().showGameResultPanel(); });
}

void ItemBar::updataMouseItem(int itemId, rt::Node& source, rt::Point at) {
    // These three answers must be taken before clearMouseItem, which empties picked_. Asked
    // afterwards, putBack would be false and a second tap would pick the same booster again.
    const bool putBack = picked_.get() == &source;
    const bool firstInHand = !GameUI::Core().CurrentUseItem();
    const bool freePick = isNextPickFree();
    clearMouseItem();
    if (putBack) return tellHook(false);

    const bool fromGauge = &source == &FreeBar::getInstance();
    // This has to follow clearMouseItem, which switches the gauge's free state off.
    if (fromGauge) FreeBar::enableOnFree();
    if (firstInHand && holds(kOneStepLevels, runningLevel())) endShowingStep();
    // Once set, the flag survives later paid picks until refresh clears it.
    freePickUsed_ |= freePick;
    picked_ = &source;
    source.setAlpha(kPaleAlpha);
    // The second argument becomes the mark by which onUseItem skips the charge. The engine gets
    // the item before the cursor appears, because a booster without aim goes on to eraseRightNow
    // when its cursor has risen.
    GameUI::Core().setCurrentUseItem(treasure::GameItem(itemId, fromGauge || freePick));
    GameUI::GetInstance().getMouseItem().show(itemId, at);
    playSound(Sound::LV_Reminder);
    tellHook(true);
}

// Also runs with nothing picked. The pointer is weak, so a source that no longer exists is simply
// not restored.
void ItemBar::ClearMouseItem() {
    if (rt::Node* source = std::exchange(picked_, {}).get()) source->setAlpha(1);
    FreeBar::disableOnFree();
    GameUI::GetInstance().getMouseItem().clear();
    GameUI::Core().UseSuperItem();
}

void ItemBar::clearMouseItem() {
    ClearMouseItem();
    GameUI::clearFlashUnits();
}

// All questions about the use are settled before ClearMouseItem, which resets the gauge's free
// state and the engine's item. A null item skips charge, gauge and tutorial, and just puts the
// booster back.
void ItemBar::onUseItem(const treasure::GameItem* item) {
    if (item) {
        if (FreeBar::getOnFree()) FreeBar::getInstance().reset();
        // The charge comes before the step is ended, since the test against kFullStep needs the
        // step still showing.
        if (!item->IsFree && showingStep() != FreeBar::kFullStep) charge(item->ItemID);
        if (holds(kUseSteps, showingStep())) endShowingStep();
    }
    ClearMouseItem();
    if (!item) tellHook(false);
}

// Owned boosters go before cash, the same order in which onSlotTapped grants a pick. A booster
// without a slot costs nothing.
void ItemBar::charge(int itemId) {
    const IBar_Item* slot = slotOf(itemId);
    if (!slot) return;
    if (slot->inStock()) {
        data::user().setItems(itemId, 1, false);
        Statistics::consumeOG(Statistics::kConsumeOwnedBooster, 0, itemId);
    } else {
        data::user().setCash(slot->price(), false);
        Statistics::consumeOG(Statistics::ConsumeBooster, slot->price(), itemId);
    }
}

void ItemBar::tellHook(bool picked) const {
    // A copy, since the hook may end the level and with it itself.
    if (const auto hook = hook_) hook(picked);
}

}  // namespace level
