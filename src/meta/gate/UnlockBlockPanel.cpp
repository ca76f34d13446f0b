/*
 * Fills a gate for the player's highest level and opens the next one for stars or gems. open asks
 * the panel manager first, setData then rebuilds the content from the level's row, and only a
 * filled gate is queued. The free button, the close button and a finished purchase all end in
 * unlockFun, which tells the callback and closes the panel. starsPass_ carries the decision from
 * setData to unlockFun, and removeComplete discards the fill.
 */
#include "meta/gate/UnlockBlockPanel.h"

#include <fmt/core.h>

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/Storage.h"
#include "data/tables/BlockKit.h"
#include "online/net/MsgSender.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace meta {
namespace {

using namespace toolkit;
using data::LevelDataManager;

constexpr double kStarScale = 0.95;
constexpr double kStarTop = 108;
constexpr double kTotalScale = 0.85;
/// Keeps the largest total inside the star's body, clear of its points.
constexpr double kTotalWidth = 130;
/// Centres the total on the star's body, which lies below the middle of its picture, under the top point; the
/// star is symmetric, so across it the total keeps to the middle.
constexpr double kTotalDrop = 10;

constexpr int kRowWidth = 460;
constexpr double kFirstRowY = 440;
constexpr double kRowPitch = 110;
constexpr double kRowIconGap = 30;

constexpr double kButtonY = 688;
constexpr double kButtonScale = 0.95;
constexpr double kLabelScale = 0.8;
constexpr double kPairOffset = 141;
constexpr double kFadedAlpha = 0.5;
constexpr std::string_view kFreeLabel = "解  锁";

// The labels shrink inside a button that shrinks too, so they end at 0.8 * 0.95 = 0.76 of their
// size.
rt::Ptr<SpeBtn> sized(const rt::Ptr<SpeBtn>& button) {
    for (const auto& text : {button->getFont(), button->getNum()}) ui::scaled(text, kLabelScale);
    button->reset();
    return ui::scaled(button, kButtonScale);
}

}  // namespace

UnlockBlockPanel& UnlockBlockPanel::getInstance() {
    return rt::scoped<UnlockBlockPanel>();
}

UnlockBlockPanel::UnlockBlockPanel() {
    fwin_ = add<Fwin>(Fwin::MAPLOCK_UI, ui::tr("区域解锁"));
    starBg_ = ui::putCenteredX(this, ui::scaled(ui::picture("bigStar"), kStarScale), fwin_->contentCenterX(),
                               kStarTop);
    // A player who has the stars opens the region even by closing the gate.
    ui::onTap(fwin_->getCloseBtn(), this, &UnlockBlockPanel::unlockFun);
}

bool UnlockBlockPanel::open(CallBack callBack) {
    UnlockBlockPanel& gate = getInstance();
    // The manager is asked first: when it refuses, setData does not run, and the previous content
    // and callback stay as they were.
    if (!app::PanelManager::getInstance().prepareToShow(&gate) || !gate.setData(std::move(callBack)))
        return false;
    gate.addToShowList();
    return true;
}

bool UnlockBlockPanel::getPass() {
    return data::Storage::getBlockData();
}

void UnlockBlockPanel::setPass(bool passed) {
    data::Storage::saveBlockData(passed);
}

bool UnlockBlockPanel::setData(CallBack callBack) {
    // Released before the checks, so that a false return leaves content_ null and addToShowList
    // queues nothing.
    ui::release(content_);
    const int level = data::user().getMaxLevel();
    const data::BlockData* row = data::BlockKit::getBlockData(level);
    if (!row || level >= app::mainValue().GAME_OPENMAXLEVEL) return false;

    const int stars = LevelDataManager::getInstence().getAllStars();
    callBack_ = std::move(callBack);
    isBuying_ = false;
    cost_ = row->cash;
    // An exact match is enough: a region that asks for 60 stars opens at 60 and not at 59. The
    // result is fixed here for the whole visit, for the buttons and for unlockFun alike.
    starsPass_ = stars >= row->starcount;

    content_ = add<rt::Sprite>();
    ui::putOn(content_, ui::fitted(ui::scaled(ui::number("PageNum", stars), kTotalScale), kTotalWidth),
              starBg_, 0, kTotalDrop);
    // The row is that of the highest level itself, so the region's condition always holds.
    addCondition(0, "通关区域内全部关卡", true);
    addCondition(1, fmt::format("获得{}颗星星可解锁", row->starcount), starsPass_);
    addButtons();
    return true;
}

void UnlockBlockPanel::addCondition(int row, std::string_view text, bool met) {
    const auto bar = ui::putCentered(content_, ui::background(BG_WHITE_W, kRowWidth), fwin_->contentCenterX(),
                                     kFirstRowY + row * kRowPitch);
    const auto icon = ui::icon(met ? ICON_BIG_DGOU : ICON_RED_CHA);
    const auto line = ui::text(met ? "SysGreen" : "SysRed", text);
    ui::putOn(content_, icon, bar, -(ui::widthOf(line) + kRowIconGap) / 2);
    ui::putOn(content_, line, bar, (ui::widthOf(icon) + kRowIconGap) / 2);
}

void UnlockBlockPanel::addButtons() {
    const double middle = fwin_->contentCenterX();
    if (starsPass_) {
        const auto free = ui::put(content_, sized(rt::make<SpeBtn>(BTN_GREEN, kFreeLabel)), middle, kButtonY);
        ui::onTap(free, this, &UnlockBlockPanel::unlockFun);
        return;
    }
    const auto gems =
        sized(rt::make<SpeBtn>(BTN_YELLOW_LEFT, "解锁", std::to_string(cost_), ICON_JEWEL_SMALL));
    ui::onTap(ui::put(content_, gems, middle - kPairOffset, kButtonY), this, &UnlockBlockPanel::onBuy);
    // The free button stays in view, faded and deaf to taps, beside the one that sells the
    // opening.
    const auto free = ui::untouchable(sized(rt::make<SpeBtn>(BTN_GREEN_RIGHT, kFreeLabel)));
    ui::put(content_, free, middle + kPairOffset, kButtonY)->setAlpha(kFadedAlpha);
}

void UnlockBlockPanel::addToShowList(bool isShowMask, int soundId) {
    if (content_) AUI::addToShowList(isShowMask, soundId);
}

void UnlockBlockPanel::onBuy() {
    // Drops further taps while a purchase or the gems panel is under way. The gems panel's
    // callback or the next setData lets the player buy again.
    if (std::exchange(isBuying_, true)) return;
    data::User& user = data::user();
    if (user.getCurrentCash() < cost_) {
        app::PanelManager::getInstance().addBuyGemsPanel(rt::guard(this, [this] { isBuying_ = false; }));
        return;
    }
    {
        // Lives to the end of the braces, so it covers the charge, the level and the pass, and is
        // gone before unlockFun runs the callback and closes the panel.
        const data::Storage::OneWrite priceWithThePass;
        user.setCash(cost_, false);
        online::StatisticsManagerNew::consumeOG(online::StatisticsManagerNew::ConsumeBlock, cost_);
        // The next level opens at once only if the highest one already has stars. Otherwise the
        // pass set below is what leads on from it later.
        if (LevelDataManager::getInstence().getStarsByLevel(user.getMaxLevel()) > 0) user.setMaxLevel();
        setPass(true);
    }
    // This button exists only while starsPass_ is false, so unlockFun skips its free branch and
    // the callback gets false.
    unlockFun();
}

void UnlockBlockPanel::unlockFun() {
    // Read and cleared in one step, so a second tap cannot open another level. When the stars are
    // lacking, closing the gate comes through here too and opens nothing.
    const bool free = std::exchange(starsPass_, false);
    if (free) {
        // Sent before setMaxLevel, so that the message carries the level at which the gate stood.
        online::MsgSender::saveBlock(data::user().getMaxLevel());
        data::user().setMaxLevel();
    }
    // Emptied before the call, so that each fill's callback runs at most once.
    if (const auto callBack = std::exchange(callBack_, {})) callBack(free);
    removeFromShowList();
}

void UnlockBlockPanel::removeComplete() {
    AUI::removeComplete();
    starsPass_ = false;
    ui::release(content_);
}

}  // namespace meta
