/*
 * Sells the return of lost pieces and holds back the outcome until the panel has gone. setData
 * stores the callbacks, onBuy records whether the payment worked, and removeComplete then runs
 * onOk or onCancel. Declining just closes the panel, which leaves paid_ false and so ends in
 * onCancel.
 */
#include "level/rescue/GameRetrievePanel.h"

#include <utility>

#include "data/tables/BtnCost.h"
#include "level/common/Shell.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Scope.h"
#include "treasure/rules/GameStateType.h"

namespace level {

using Statistics = online::StatisticsManagerNew;

GameRetrievePanel& GameRetrievePanel::getInstance() {
    return rt::scoped<GameRetrievePanel>();
}

void GameRetrievePanel::setData(int gameType, rt::Callback onOk, rt::Callback onCancel) {
    treasures_ = gameType == treasure::GameStateType::TooManyPetLeft;
    paid_ = false;
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    build({treasures_ ? "GameRetrievePanel_Title" : "LostPanel_Title",
           "GameRetrievePanel_btn0",
           {treasures_ ? "GameRetrievePanel_Treasuredes" : "LostePanel_Treasuredes", "SysYellow"},
           {"GameRetrievePanel_Fangkuaides", "SysRed"}},
          data::BtnCost::getCost(data::BtnCost::HUIFU_MUBIAO));
}

void GameRetrievePanel::onBuy() {
    paid_ = pay();
    removeFromShowList();
    // Emptying onCancel_ hands the refusal to the gem shop alone; otherwise removeComplete would
    // cancel as well.
    if (!paid_) openGemShop(std::exchange(onCancel_, {}));
}

void GameRetrievePanel::removeComplete() {
    OfferPanel::removeComplete();
    // Both callbacks are taken out before either runs, so one that calls setData again does not
    // have its new callbacks wiped.
    const rt::Callback onOk = std::exchange(onOk_, {});
    const rt::Callback onCancel = std::exchange(onCancel_, {});
    if (!std::exchange(paid_, false)) {
        if (onCancel) onCancel();
        return;
    }
    if (onOk) onOk();
    Statistics::consumeOG(treasures_ ? Statistics::ConsumeLostTreasure : Statistics::ConsumeLostCell, cost());
}

}  // namespace level
