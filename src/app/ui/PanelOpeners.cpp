// The operations of the panel layer that know the individual panels.
#include "app/ui/PanelOpeners.h"
#include "app/Main.h"
#include "data/DataManager.h"
#include "data/tables/FirPayData.h"
#include "level/goals/GameConditionPanel.h"
#include "level/rescue/GameRetrievePanel.h"
#include "level/rescue/MovesPanel.h"
#include "level/result/EndPanel.h"
#include "level/screen/FristCompletePanel.h"
#include "meta/rank/PassFriendPanel.h"
#include "meta/rank/RankFriendPanel.h"
#include "meta/rank/RankPanelData.h"
#include "meta/reward/RegionRewardPanel.h"
#include "meta/start/StartPanel.h"
#include "meta/topbar/TopBar.h"
#include "online/net/MsgSender.h"
#include "runtime/core/Timers.h"
#include "shop/booster/ItemLockPanel.h"
#include "shop/booster/PropsIntroduction.h"
#include "shop/booster/SuggestItemData.h"
#include "shop/booster/SuggestItemPanel.h"
#include "shop/booster/UnlockEquipmentPanel.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/intro/Introductions.h"
#include "shop/intro/VinesPanel.h"
#include "shop/lives/AddLifePanel.h"
#include "shop/notice/NoWebShowAdsPanel.h"
#include "shop/notice/ShowAdsPanel.h"
#include "shop/quit/QuitPanel.h"

namespace app {
namespace {

// Time between filling the result panel and queueing it.
constexpr double kResultDelaySeconds = 0.05;

// For panels that build their content by initUI and take no data. prepareToShow has to come first:
// it keeps a panel that is up from being rebuilt, and it lets one that is leaving run its
// removeComplete before the new content is there.
template <class Panel>
void queueBuilt(Panel& panel, bool isShowMask = true) {
    if (!PanelManager::getInstance().prepareToShow(&panel)) return;
    panel.initUI();
    panel.addToShowList(isShowMask);
}

}  // namespace

void PanelManager::addStartPanel() {
    // If the start panel is the current queued one, it is closed first, since queueWithData would
    // otherwise find it up and leave it alone. The queue moves on in between, so panels that were
    // already waiting come before the new showing.
    removeFromShowList(&meta::StartPanel::getInstance());
    queueWithData(meta::StartPanel::getInstance());
}

void PanelManager::addQuitPanel() {
    // Closed and queued afresh for the same reason as the start panel.
    removeFromShowList(&shop::QuitPanel::getInstance());
    queueWithData(shop::QuitPanel::getInstance());
}

void PanelManager::addWinPanel(int level, int score, int bestScore, int result) {
    auto& panel = level::EndPanel::getInstance();
    // Leaving here, before touch is switched off, matters: only the delayed call below switches it
    // on again.
    if (!prepareToShow(&panel)) return;
    panel.setData(level, score, bestScore, result);
    Main::gameRoot().setTouchable(false);
    // The panel has its data already; the delayed call just queues it and gives touch back to the
    // game root.
    rt::delayedCall(this, kResultDelaySeconds, [] {
        level::EndPanel::getInstance().addToShowList();
        Main::gameRoot().setTouchable(true);
    });
}

void PanelManager::addOverPanel(int level, int score, int bestScore, int result) {
    // Both outcomes share one EndPanel, which learns of the difference only through these
    // arguments.
    addWinPanel(level, score, bestScore, result);
}

void PanelManager::addLifePanel(bool startGameWithoutSelect, bool isShowMask) {
    auto& panel = shop::AddLifePanel::getInstance();
    if (!prepareToShow(&panel)) return;
    panel.setData(startGameWithoutSelect);
    // show does not go through waiting_, so this panel need not wait for a queued one to close.
    panel.show(isShowMask);
}

void PanelManager::addBuyGemsPanel(rt::Callback callBack, bool needMask) {
    auto& panel = shop::BuyGemsPanel::getInstance();
    // When the shop is already up, the new callback is dropped without being run.
    if (!prepareToShow(&panel)) return;
    panel.initUI(std::move(callBack));
    // The mask is left out only if the caller did not ask for it and panels are waiting. With
    // needMask false, an empty queue gives the mask and one waiting panel gives none.
    panel.show(needMask || waiting_.empty());
}

void PanelManager::addMovesPanel(std::function<void(bool)> callback) {
    // As with the shop, the callback is dropped unrun if this panel is already up.
    queueWithData(level::MovesPanel::getInstance(), std::move(callback));
}

void PanelManager::addRetrievePanel(int gameType, rt::Callback onOk, rt::Callback onCancel) {
    queueWithData(level::GameRetrievePanel::getInstance(), gameType, std::move(onOk), std::move(onCancel));
}

void PanelManager::addGameConditionPanel() {
    level::GameConditionPanel::getInstance().removeComplete();
}

void PanelManager::addVinesPanel() {
    // The banner asks for no mask, but if it has to wait behind another queued panel, showNext
    // gives it one.
    queueBuilt(shop::VinesPanel::getInstance(), false);
}

void PanelManager::addLostTreasurePanel() {
    queueBuilt(shop::LostTreasurePanel::getInstance());
}

void PanelManager::addLostBlockPanel() {
    queueBuilt(shop::LostBlockPanel::getInstance());
}

void PanelManager::showAdsPanel(bool /*isFirst*/) {
    auto& panel = shop::ShowAdsPanel::getInstanse();
    // queueWithData asks this again, but too late to protect a panel that is up from initUI.
    if (!prepareToShow(&panel)) return;
    panel.initUI();
    queueWithData(panel);
}

void PanelManager::showAdsNoWebPanel(bool isFirst) {
    queueWithData(shop::NoWebShowAdsPanel::getInstanse(), isFirst);
}

void PanelManager::addRankUpPanel(int level, int /*score*/, const meta::RankData& rankData,
                                  bool applyNewLevel) {
    // The overlay has nothing to show, and so no button to close it by, without a friend.
    if (rankData.fri) queueWithData(meta::RankFriendPanel::getInstance(), level, rankData, applyNewLevel);
}

void PanelManager::addPassFriendLv(int level, const data::Friend* passFriend) {
    // A null friend shows nothing; this check is what makes the dereference possible.
    if (passFriend) queueWithData(meta::PassFriendPanel::getInstance(), level, *passFriend);
}

void PanelManager::addUnlockEquipmentPanel(const std::string& goodsID) {
    queueWithData(shop::UnlockEquipmentPanel::getInstance(), goodsID);
}

void PanelManager::addItemLockPanel(int id, int type) {
    queueWithData(shop::ItemLockPanel::getInstance(), id, type);
}

void PanelManager::addIceBombPanel() {
    queueBuilt(shop::IceBombPanel::getInstance());
}

void PanelManager::addTresaureChestPanel() {
    queueBuilt(shop::TreasureChestPanel::getInstance());
}

void PanelManager::addWoodenBoxPanel() {
    queueBuilt(shop::WoodenBoxPanel::getInstance());
}

void PanelManager::addCorpseFlowerPanel() {
    queueBuilt(shop::CorpseFlowerPanel::getInstance());
}

void PanelManager::addFristCompletePanel() {
    // Nothing is filled here, so there is no content of a running showing to protect and
    // prepareToShow is not asked beforehand.
    level::FristCompletePanel::getInstance().addToShowList();
}

void PanelManager::addRegionRewardPanel(int level) {
    auto& panel = meta::RegionRewardPanel::getInstance();
    // The order counts: setData must not reach a panel that is still up. If setData returns false,
    // nothing is queued and no reward panel is added.
    if (!prepareToShow(&panel) || !panel.setData(level)) return;
    panel.addToShowList();
    panel.addGainRewardPanel();
}

void PanelManager::addSuggestItemPanel() {
    const int id = shop::SuggestItemData::getInstance().getSuggestItemId();
    auto& panel = shop::SuggestItemPanel::getInstance();
    // An id of -1 means there is nothing to suggest. The check comes before prepareToShow, so in
    // that case a panel that is still leaving is left to finish its exit.
    if (id == -1 || !prepareToShow(&panel)) return;
    panel.initUI();
    queueWithData(panel, id);
}

void PanelManager::addPropsIntroPanel() {
    queueBuilt(shop::PropsIntroduction::getInstance());
}

void PanelManager::firstPayScucess(int packId) {
    auto& offer = shop::FirstPayPanel::getInstanse();
    shop::FirstPayPanel::setAddLIFE_SHOW(false);
    // closePanel deals with an offer on screen; one still waiting has to be taken out of the queue
    // too, or it would come up after the purchase.
    std::erase(waiting_, rt::share<toolkit::AUI>(&offer));
    offer.closePanel();
    offer.GC();
    meta::TopBar::getInstanse().removeFirPayBtn();

    // Any id other than kFirstPack is treated as the second pack, so callers must pass one of the
    // two.
    const bool first = packId == shop::FirstPayPanel::kFirstPack;
    const data::StarterPack& pack =
        first ? data::FirPayData::getShouChongData() : data::FirPayData::getChangWanData();
    // The goods are credited to the player first, and the purchase is then passed to MsgSender
    // with the same flag.
    data::user().creditStarterPack(pack.goods, first);
    online::MsgSender::saveFirPay(first);
}

}  // namespace app
