/*
 * Lays out the sign shared by the goal cards and times its stay. Derived classes call build with
 * their lines, then reveal once the card is active, and releaseParts when it has left. The parts
 * that fade in are kept in fading_, whose first entry also drives the departure.
 */
#include "level/goals/GoalCard.h"

#include "runtime/core/Timers.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"
#include "toolkit/widget/CenterSprite.h"

namespace level {

using namespace toolkit;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 220;
constexpr int kRibbonWidth = 400;
constexpr double kBoardTop = 30;
constexpr double kTitleY = 33;
constexpr double kTitleScale = 0.75;
constexpr double kLinesY = 158;
constexpr double kLineStep = 56;
// Further lines are cut off without notice, so the order in which a caller passes them matters.
constexpr std::size_t kMostLines = 2;

}  // namespace

void GoalCard::build(const std::vector<std::string>& lines) {
    releaseParts();
    const double middle = kWidth / 2.0;
    board_ = ui::put(this, ui::background(BG_WHITE_WH, kWidth, kHeight), 0, kBoardTop);
    ui::putCenteredX(this, ui::background(BG_TITLE_W, kRibbonWidth), middle, 0);
    fading_ = {ui::put(this,
                       rt::make<CenterSprite>(ui::scaled(ui::text("YwlRedBtn", "过关目标"), kTitleScale)),
                       middle, kTitleY)};
    const std::size_t count = std::min(lines.size(), kMostLines);
    for (std::size_t i = 0; i < count; ++i) {
        // The lines are centred around kLinesY: one line sits at 158, two at 130 and 186.
        const double y = kLinesY + (i - (count - 1) / 2.0) * kLineStep;
        fading_.push_back(ui::putCentered(this, ui::text("SysYellow", lines[i]), middle, y));
    }
    // Parts that could not be made are dropped here, since the loop below and reveal use each
    // entry unchecked.
    std::erase(fading_, nullptr);
    for (const auto& part : fading_) part->setAlpha(0);
}

void GoalCard::reveal(const Timing& timing) {
    // With nothing to animate, no tween would ever start the departure, so the card leaves at
    // once.
    if (fading_.empty()) return removeFromShowList();
    const auto leaveLater = [this, timing] {
        rt::delayedCall(this, timing.stay, [this] { removeFromShowList(); });
    };
    EFTTween& tweens = EFTTween::getInstance();
    tweens.pushTeamScaleAppear({fading_.front()}, 0.1, this, leaveLater, timing.titleScaleIn);
    tweens.pushTeamAlpha(fading_, 0, 1, timing.fadeInterval, nullptr, {}, timing.fade);
}

void GoalCard::releaseParts() {
    // A departure still waiting from an earlier showing would otherwise take down the card that
    // build is about to lay out.
    rt::cancelCalls(this);
    removeChildren(true);
    board_.reset();
    fading_.clear();
}

}  // namespace level
