/*
 * Sells extra moves and answers the caller's callback with true or false. Buying raises the move
 * limit and answers true, while declining, too few gems or moves that are not for sale lead to
 * refusal. setData must come before addToShowList, since even an offer that never shows answers
 * through the stored callback.
 */
#include "level/rescue/MovesPanel.h"

#include "data/tables/BtnCost.h"
#include "data/tables/GoodData.h"
#include "level/common/Shell.h"
#include "level/screen/GameUI.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"

namespace level {

using data::BtnCost;

namespace {

constexpr double kDeclineDelay = 1;

}  // namespace

MovesPanel& MovesPanel::getInstance() {
    return rt::scoped<MovesPanel>();
}

void MovesPanel::setData(std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    build({"dialogOutOfMove_title",
           "button_buy",
           {"dialogOutOfMove_content01", "SysRed"},
           {"dialogOutOfMove_content02", "SysYellow"}},
          BtnCost::getCost(BtnCost::GOUMAI_BUSHU), BtnCost::getNum(BtnCost::GOUMAI_BUSHU));
}

void MovesPanel::addToShowList(bool isShowMask, int soundId) {
    if (data::GoodData::getGood(MOVES_ID)) return AUI::addToShowList(isShowMask, soundId);
    rt::post(this, refusal());
}

rt::Callback MovesPanel::refusal() const {
    // Captures a copy, so a later setData cannot change who gets a pending refusal.
    return [callback = callback_] {
        if (callback) callback(false);
    };
}

void MovesPanel::onBuy() {
    removeFromShowList();
    if (!pay()) return openGemShop(refusal());

    treasure::IGameData& game = GameUI::Game();
    // The limit grows before the callback runs, so the callback already sees the new moves: a
    // limit of 20 and a grant of 5 give 25.
    game.setBuyMoveStepLimit(game.BuyMoveStepLimit() + BtnCost::getNum(BtnCost::GOUMAI_BUSHU));
    if (callback_) callback_(true);
    playSound(Sound::LV_HEART_LET_FULL);
    online::StatisticsManagerNew::consumeOG(online::StatisticsManagerNew::ConsumeStep, cost());
}

void MovesPanel::onDecline() {
    removeFromShowList();
    rt::delayedCall(this, kDeclineDelay, refusal());
}

}  // namespace level
