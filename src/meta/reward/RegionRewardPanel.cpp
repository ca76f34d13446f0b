/*
 * Shows the reward for a region, looked up by level. setData must come first: it fills the panel
 * and keeps the amount, or returns false and leaves the panel as it was when the level has no
 * reward. active then stamps the panel, and closing releases the parts. Neither closing nor the
 * buttons call addGainRewardPanel, so paying out is a separate step for the caller.
 */
#include "meta/reward/RegionRewardPanel.h"

#include <fmt/core.h>

#include "data/tables/RegionRewardKit.h"
#include "meta/reward/GainRewardPanel.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/ObjectMouseController.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kWidth = 586;
constexpr int kHeight = 440;
constexpr double kMiddle = kWidth / 2.0;
/// Clear of the tail of the title ribbon, which is centred on the frame.
constexpr rt::Point kCloseAt{510, 50};
constexpr double kTitleY = 37;
constexpr double kChartY = 135;
constexpr double kLevelsPerChartNumber = 10;
constexpr double kTextY = 450;
constexpr int kTextWidth = 510;
constexpr double kButtonY = 573;
constexpr int kButtonWidth = 260;

/// The stamp's centre, about which it scales: its top left corner stands at (400, 300).
constexpr rt::Point kStampAt{470, 370};
constexpr double kStampStartScale = 2;
constexpr double kStampDelaySeconds = 0.3;
constexpr double kStampSeconds = 0.5;

}  // namespace

bool RegionRewardPanel::setData(int level) {
    const data::RegionReward* reward = data::RegionRewardKit::getRegionRewardByID(level);
    if (!reward) return false;
    // The same panel can be filled again, so the parts of the last showing must go first.
    releaseParts();
    cash_ = reward->getCash();

    addChild(ui::background(BG_FREESTYLE_TWO, kWidth, kHeight));
    const auto close = ui::put(this, ui::button(BTN_CLOSE_BLUE), kCloseAt.x, kCloseAt.y);
    ui::putCenteredX(this, ui::freeText("Blue", reward->getTitle()), kMiddle, kTitleY);
    // The divisor is a double, so an id of 20 gives 2, but 25 would put 2.5 into the picture's
    // name.
    ui::putCenteredX(this, ui::picture(fmt::format("SmallMap{}", reward->id / kLevelsPerChartNumber)),
                     kMiddle, kChartY);
    ui::putCenteredX(this, ui::freeText("Blue", reward->getDes(), kTextWidth, "L", -1), kMiddle, kTextY);
    const auto goOn = ui::putCenteredX(
        this, ui::button(BTN_GREEN, ui::tr("button_goOnAdvance"), kButtonWidth), kMiddle, kButtonY);
    ObjectMouseController::getInstance().addObjControl(goOn);
    for (const auto& button : {close, goOn})
        button->addEventListener(rt::Event::TRIGGERED, this, [this] { removeFromShowList(); });
    return true;
}

// Uses the amount from the last setData that succeeded; the new panel credits it when it becomes
// active.
void RegionRewardPanel::addGainRewardPanel() {
    rt::make<GainRewardPanel>(cash_)->addToShowList(false);
}

void RegionRewardPanel::active() {
    AUI::active();
    stamp_ = ui::put(this, ui::untouchable(ui::picture("RegionComplete")), kStampAt.x, kStampAt.y);
    if (!stamp_) return;
    stamp_->centerPivot();
    stamp_->setScale(kStampStartScale);
    // The tween waits 0.3 seconds before it runs to scale 1 and alpha 1. Without this starting
    // state the finished stamp would stand there during the delay.
    stamp_->setAlpha(0);
    rt::tween(stamp_, kStampSeconds).scale(1).alpha(1).ease(rt::ease::backOut).delay(kStampDelaySeconds);
}

void RegionRewardPanel::removeComplete() {
    AUI::removeComplete();
    releaseParts();
}

void RegionRewardPanel::releaseParts() {
    ui::release(stamp_);  // its tween ends with it
    removeChildren(true);
}

}  // namespace meta
