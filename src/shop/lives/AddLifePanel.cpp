/*
 * Offers two ways to regain lives, a refill paid in gems or a life item, and shows the time until
 * the next life. The constructor makes the lasting frame, while setData rebuilds the content and
 * must run before each showing. The world timer redraws the countdown. Both purchases end in
 * finish, and removeComplete clears the content and may queue the pack offer, however the panel
 * was closed.
 */
#include "shop/lives/AddLifePanel.h"

#include <algorithm>

#include "app/scene/GameController.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/PanelOpeners.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/BtnCost.h"
#include "data/tables/GoodData.h"
#include "foundation/UtilHelp.h"
#include "level/result/EndPanel.h"
#include "meta/topbar/TopBar.h"
#include "online/stats/StatisticsManagerNew.h"
#include "shop/gems/FirstPayPanel.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;
using app::SoundManager;
using data::BtnCost;
using data::user;
using data::GoodsId::kLifeItem;
using Statistics = online::StatisticsManagerNew;

/// The heart lies left of its picture's middle.
constexpr double kPictureShift = 28;
/// High enough that the heart stands midway between the ribbon and the description line.
constexpr double kPictureY = 140;
/// The countdown stands on the heart: left of the picture's middle, and this far below its top.
constexpr double kCountdownShift = 30;
constexpr double kCountdownDrop = 120;
constexpr double kCountdownScale = 0.6;
constexpr double kDescriptionY = 495;
// A wider description is shrunk to this width.
constexpr double kWidestText = 530;
/// The buttons' middle line, low enough that they clear the parchment's lower edge.
constexpr double kButtonsY = 630;
/// Between the two buttons, whose pair is centred on the parchment.
constexpr double kButtonGap = 10;
constexpr double kButtonScale = 0.9;
constexpr double kLabelScale = 0.75;
constexpr double kDimmedAlpha = 0.5;

rt::Ptr<SpeBtn> makeButton(int id, std::string_view labelKey, std::string_view number, int iconId,
                           bool enabled) {
    auto button = rt::make<SpeBtn>(id, ui::tr(labelKey), number, iconId);
    // Centring the face on the origin lets addButtons place the whole button by its middle.
    ui::centerAt(ui::scaled(button->getBtn(), kButtonScale), 0, 0);
    ui::scaled(button->getIcon(), kButtonScale);
    ui::scaled(button->getFont(), kLabelScale);
    ui::scaled(button->getNum(), kLabelScale);
    button->reset();
    button->setAlpha(enabled ? 1 : kDimmedAlpha);
    // Dimming alone would still let taps through, so a disabled button stops taking touches too.
    button->setTouchable(enabled);
    return button;
}

// Queues the pack only when no life is left, the AddLIFE_SHOW flag is down and hasBuyFirPay is
// false. The flag goes up before the queueing, so later closings do not queue the pack again while
// it stays up.
void offerPackIfOutOfLives() {
    if (user().getLife() >= 1 || FirstPayPanel::AddLIFE_SHOW() || meta::TopBar::hasBuyFirPay()) return;
    FirstPayPanel::setAddLIFE_SHOW(true);
    app::queueWithData(FirstPayPanel::getInstanse());
}

}  // namespace

AddLifePanel::AddLifePanel() {
    const auto frame = add<Fwin>(Fwin::ADD_LIFE, ui::tr("buchongtili_1"));
    middle_ = frame->contentCenterX();
    ui::onTap(frame->getCloseBtn(), this, &AddLifePanel::removeSelf);
}

void AddLifePanel::setData(bool startGameWithoutSelect) {
    // Closing by the frame's button leaves this flag as it was, so each setData call has to
    // overwrite it.
    startGameWithoutSelect_ = startGameWithoutSelect;
    releaseContent();
    // Without the refill good the frame stays empty and content_ stays null, which the timer
    // handler checks for.
    if (!data::GoodData::getGood(data::GoodsId::kLifeRefill)) return;

    content_ = add<rt::Sprite>();
    ui::putCenteredX(content_, ui::bitmap(OtherUIValue::addLife), middle_ + kPictureShift, kPictureY);
    description_ =
        ui::putCenteredX(content_, ui::fitted(ui::text("SysYellow", ui::tr("buchongtili_2")), kWidestText),
                         middle_, kDescriptionY);
    addButtons();
    drawCountdown();
}

void AddLifePanel::addButtons() {
    // Kept in a member so that the price charged is the price on the button.
    refillPrice_ = BtnCost::getCost(BtnCost::FULL_TILI);
    // Whether a button is enabled is settled here and not refreshed by the timer, so the tap
    // handlers check their conditions again.
    const auto refill = makeButton(BTN_YELLOW_LEFT, "buchongtili_3", std::to_string(refillPrice_),
                                   ICON_JEWEL_SMALL, !user().isLifeFull());
    const auto item = makeButton(BTN_GREEN_RIGHT, "buchongtili_4", {}, ICON_CIR_LIGHT,
                                 user().getUserItemCount(kLifeItem) > 0);
    // Each button moves out by half its width plus half the gap. At a width of 200 the shift is
    // 105, so the left one ends 5 before the middle and the right one starts 5 after it. This
    // counts on both being equally wide.
    const double shift = (refill->width() + kButtonGap) / 2;
    ui::onTap(ui::put(content_, refill, middle_ - shift, kButtonsY), this, &AddLifePanel::buyRefill);
    ui::onTap(ui::put(content_, item, middle_ + shift, kButtonsY), this, &AddLifePanel::useLifeItem);
}

void AddLifePanel::onWorldTimerRunHandler(double /*seconds*/) {
    if (content_) drawCountdown();
}

void AddLifePanel::drawCountdown() {
    // The state is read again after analyTime, so that a change it makes shows in this same draw.
    if (!user().isLifeFull()) user().analyTime();
    const bool waiting = !user().isLifeFull();
    if (description_) description_->setVisible(waiting);
    // With full lives there is nothing to wait for, so the countdown goes and the description is
    // hidden.
    if (!waiting) return ui::release(countdown_);

    // A timer that has run below zero shows as zero.
    const std::string time = foundation::UtilHelp::formatTime(std::max(0, user().getTimer()), false);
    // While the drawn node's name equals the new text, the node stays, which spares rebuilding it
    // on each tick.
    if (countdown_ && countdown_->name() == time) return;
    ui::release(countdown_);
    countdown_ = ui::putCenteredX(content_, ui::scaled(ui::text("PageNum", time), kCountdownScale),
                                  middle_ + kPictureShift - kCountdownShift, kPictureY + kCountdownDrop);
}

void AddLifePanel::buyRefill() {
    // Lives may have filled up while the panel was open; it then closes without charging.
    if (user().isLifeFull()) return removeSelf();
    // Cash equal to the price is enough. With less, the gem panel is requested and this one stays
    // open.
    if (user().getCurrentCash() < refillPrice_) return app::PanelManager::getInstance().addBuyGemsPanel();

    // Taken before setLife, which would bring the difference to 0; the statistics below need it as
    // well. With 5 lives at most and 2 left, it is 3.
    const int missing = user().getMaxLives() - user().getLife();
    {
        // The guard spans the charge and the new lives so that they are saved together, and it
        // ends with this block, before finish runs.
        const data::Storage::OneWrite priceWithTheLives;
        // The second argument gives the direction: false takes the amount away, true adds it.
        user().setCash(refillPrice_, false);
        Statistics::consumeOG(Statistics::ConsumeLife, refillPrice_);
        user().setLife(missing, true);
    }
    finish();
    Statistics::buyHeartByCashOG(refillPrice_, user().getMaxLevel(), missing);
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_HEART_LET_FULL);
}

void AddLifePanel::useLifeItem() {
    if (user().getUserItemCount(kLifeItem) < 1) return;
    // The number of lives an item gives comes from the cost table; one item is then taken from the
    // stock.
    user().setLife(BtnCost::getNum(BtnCost::TOOL_TILI), true);
    user().setItems(kLifeItem, 1, false);
    Statistics::consumeOG(Statistics::ConsumeLife, kLifeItem, 1);
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_HEART_LET_FULL);
    finish();
}

void AddLifePanel::finish() {
    removeSelf();
    // The exchange lowers the flag as it reads it, so exitGame runs at most once for each setData
    // call.
    if (std::exchange(startGameWithoutSelect_, false)) app::GameController::getInstance().exitGame();
    // findScoped is used so that a result panel is touched only if one exists; it gets its touches
    // back here.
    if (auto* result = rt::findScoped<level::EndPanel>()) result->setTouchable(true);
}

void AddLifePanel::removeComplete() {
    AUI::removeComplete();
    releaseContent();
    // After a refill the player has lives again, so the check inside ends without an offer.
    offerPackIfOutOfLives();
}

void AddLifePanel::releaseContent() {
    // The inner parts go before content_, which holds them. The null checks in the timer handler
    // and drawCountdown rely on these handles being empty afterwards.
    ui::release(countdown_, description_, content_);
}

}  // namespace shop
