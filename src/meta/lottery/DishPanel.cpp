/*
 * Lets the player spin for one of eight prizes laid around a central button. A tap goes through
 * onSpin to chouzhongReward, which draws the prize, takes the price and grants the prize at once.
 * The world timer then walks the light round the ring until it rests on that prize, and the
 * celebration and the prize tip follow. spin_ holds a value just while the light runs, and touches
 * stay off from the tap until the celebration ends. setData must run before the first opening,
 * since the constructor leaves the cells and the price empty.
 */
#include "meta/lottery/DishPanel.h"

#include <algorithm>

#include "app/AssetsManager.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/Veil.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/BtnCost.h"
#include "meta/lottery/DishCell.h"
#include "meta/topbar/TopBar.h"
#include "online/net/MsgSender.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Timers.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using namespace toolkit;
using app::SoundManager;
using Statistics = online::StatisticsManagerNew;

/// The rows of the prize table, clockwise from the top left.
constexpr std::array<std::size_t, 8> kRing{0, 1, 2, 4, 7, 6, 5, 3};
constexpr int kCentrePlace = 4;

constexpr double kTitleScale = 0.9;
constexpr double kTitleY = -10;
constexpr double kButtonScale = 0.94;
/// Centres the gem and the price on the plate at the foot of the button.
constexpr rt::Point kGemAt{46, 118};
constexpr double kPriceScale = 0.8;
constexpr double kPriceGap = 15;

constexpr int kMostLaps = 3;
constexpr double kDarkSeconds = 0.05;
constexpr double kStepSeconds = 0.1;
constexpr double kPopDelaySeconds = 0.8;
constexpr double kTipDelaySeconds = 0.4;

struct FreeSpin {
    bool pending = false;
};

// The gem id is -1 and no goods id, so it has to be split off before setItems.
void grant(const DishPrize& prize) {
    if (prize.id == DishPrize::kGems) {
        data::user().setCash(prize.count);
        Statistics::earnedOG(Statistics::EarnedTurnTable, prize.count);
    } else {
        data::user().setItems(prize.id, prize.count);
        Statistics::earnedItemOG(Statistics::EarnedTurnTable, prize.id, prize.count);
    }
}

/// Whether the tip went up.
bool showPrizeTip(const DishPrize& prize) {
    TopBar::getInstanse().addBottomBtnIcon(TopBar::BAG_TYPE);
    TiShiUI& tip = TiShiUI::getInstance();
    // When the panel manager refuses the tip, the caller must not lay a veil, as no tip would
    // stand over it.
    if (!app::PanelManager::getInstance().prepareToShow(&tip)) return false;
    tip.setData(TiShiUI::DISHI_REWARD_UI, std::to_string(prize.id), prize.count);
    tip.show();
    return true;
}

}  // namespace

bool DishPanel::isFree() {
    return rt::scoped<FreeSpin>().pending;
}

void DishPanel::setIsFree(bool free) {
    rt::scoped<FreeSpin>().pending = free;
}

DishPanel::DishPanel()
    : celebration_(app::AssetsManager::getInstance().creatArmature("Lottery")),
      costNum_(data::BtnCost::getCost(data::BtnCost::CHOUJIANG_COST)) {
    const auto frame = add<Fwin>(Fwin::DISH_PANEL);
    frame->getTitleBg()->removeFromParent();
    // The title is drawn symmetric, so it is centred on the parchment.
    ui::putCenteredX(this, ui::untouchable(ui::scaled(ui::picture("dishTitle"), kTitleScale)),
                     frame->contentCenterX(), kTitleY);
    for (auto& cell : cells_) cell = add<DishCell>();

    const rt::Point centre = DishCell::cornerOf(kCentrePlace);
    const auto button = ui::scaled(ui::button(BTN_DISH), kButtonScale);
    // Centred across the middle cell, which is a little wider than the button.
    spinButton_ =
        ui::put(this, rt::make<rt::Sprite>(), centre.x + (DishCell::kWidth - button->width()) / 2, centre.y);
    spinButton_->addChild(button);
    gem_ = ui::put(spinButton_, ui::untouchable(ui::scaled(ui::icon(ICON_JEWEL_SMALL), kPriceScale)),
                   kGemAt.x, kGemAt.y);

    ui::onTap(spinButton_, this, &DishPanel::onSpin);
    ui::onTap(frame->getCloseBtn(), this, &DishPanel::removeFromShowList);
}

void DishPanel::setData() {
    ui::release(veil_);
    for (int row = 0; row < std::ssize(cells_); ++row) {
        // The spin button holds place 4, so table rows 0 to 3 take places 0 to 3, and rows 4 to 7
        // take places 5 to 8.
        cells_[row]->setData(DishRandom::_random[row], row < kCentrePlace ? row : row + 1);
    }
    showPrice();
}

// A step is dark up to 0.05 s, lit up to 0.1 s, and then moves on. With ticks of 0.04 s the sums
// are 0.04 (dark), 0.08 (lit) and 0.12 (lit, then moved). moveLight sets the sum back to 0 instead
// of carrying the rest over, so a long tick advances the light by one cell at most.
void DishPanel::onWorldTimerRunHandler(double seconds) {
    // Only the top panel is ticked, so the tip over the dish has gone.
    ui::release(veil_);
    if (!spin_) return;
    spin_->stepSeconds += seconds;
    if (spin_->stepSeconds <= kDarkSeconds) return;
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_STEP);
    cellAtLight().tween(true);
    if (spin_->stepSeconds <= kStepSeconds) return;

    // lapsDone counts arrivals at the top left corner and must exceed lapsToRun. With lapsToRun at
    // 1 the light passes that corner twice, then stops at the first cell that holds the prize.
    if (spin_->lapsDone <= spin_->lapsToRun || cellAtLight().getId() != spin_->prizeId) return moveLight();
    // Cleared before the celebration, so that later ticks return early. The winner stays lit,
    // because moveLight is not called.
    spin_.reset();
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_FREE_ITEM_READY);
    playArmature();
}

void DishPanel::showPrice() {
    ui::release(price_);
    price_ = ui::untouchable(ui::scaled(ui::number("YwlRedBtn", isFree() ? 0 : costNum_), kPriceScale));
    ui::putOn(spinButton_, price_, gem_, (gem_->width() + price_->width()) / 2 + kPriceGap);
}

void DishPanel::onSpin() {
    if (isFree()) {
        online::MsgSender::sendSetLottery();
        // The flag is cleared before showPrice reads it, so the button changes from 0 to the real
        // price during the free spin.
        setFreeNull();
        showPrice();
        chouzhongReward(true);
    } else if (data::user().getCurrentCash() >= costNum_) {
        chouzhongReward(false);
    } else {
        // The lit cell must go dark before the position is reset, since cellAtLight follows
        // ringPosition_.
        cellAtLight().tween(false);
        ringPosition_ = 0;
        app::PanelManager::getInstance().addBuyGemsPanel();
    }
}

void DishPanel::chouzhongReward(bool free) {
    const int prizeId = DishRandom::getRandomId();
    // Starts the step and lap counts from 0, but ringPosition_ carries over, so the light sets off
    // from where it last stood. The random factor gives 1, 2 or 3 laps to run; 0.5, for example,
    // gives 1 + 1 = 2.
    spin_ = Spin{.prizeId = prizeId, .lapsToRun = 1 + static_cast<int>(rt::random() * kMostLaps)};
    setTouchable(false);
    // This object lives until the function returns, so it spans both the charge and the grant.
    const data::Storage::OneWrite priceWithThePrize;
    if (!free) {
        data::User& user = data::user();
        // Reported before the charge, so the balance in the statistics is the one before the price
        // is taken.
        Statistics::consumeDishOG(Statistics::ConsumeChip, costNum_, 1, user.getMaxLevel(), 0,
                                  user.getCurrentCash(), 0, user.getLife());
        user.setCash(costNum_, false);
    }
    // The search cannot miss, because the pool is filled from the ids of this same table.
    grant(*std::ranges::find(DishRandom::_random, prizeId, &DishPrize::id));
}

DishCell& DishPanel::cellAtLight() const {
    return *cells_[kRing[ringPosition_]];
}

void DishPanel::moveLight() {
    // Puts out the old cell while ringPosition_ still points at it. From position 7 the step wraps
    // to 0 and counts a lap.
    cellAtLight().tween(false);
    spin_->stepSeconds = 0;
    ringPosition_ = (ringPosition_ + 1) % kRing.size();
    if (ringPosition_ == 0) ++spin_->lapsDone;
}

void DishPanel::playArmature() {
    DishCell& winner = cellAtLight();
    // A copy, since the next spin may be under way before the tip shows.
    const DishPrize prize = winner.prize();
    if (!celebration_) return onPlayComplete(prize);

    // The celebration is drawn about its own middle, so it stands on the cell's.
    ui::put(this, celebration_->display(), winner.x() + DishCell::kWidth / 2.0,
            winner.y() + DishCell::kHeight / 2.0);
    celebration_->addEventListener(rt::Event::COMPLETE, this, [this, prize] { onPlayComplete(prize); });
    celebration_->play("1", {.plays = 1});
    rt::delayedCall(&winner, kPopDelaySeconds, [&winner] { winner.scaleIcon(); });
}

void DishPanel::onPlayComplete(const DishPrize& prize) {
    if (celebration_) {
        // The same armature serves each spin. If the listener stayed, the next celebration would
        // also report this spin's prize again.
        celebration_->removeEventListener(rt::Event::COMPLETE, this);
        celebration_->display()->removeFromParent();
    }
    setTouchable(true);
    rt::delayedCall(this, kTipDelaySeconds, [this, prize] {
        // The tip is smaller than the dish, whose rim and close button would otherwise stay bright and live.
        if (!showPrizeTip(prize)) return;
        veil_ = add<app::Veil>();
        // The panel has its own offset, so the screen's corner is converted to local coordinates
        // for the veil to start there.
        veil_->setPosition(globalToLocal({0, 0}));
    });
}

}  // namespace meta
