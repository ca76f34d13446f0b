#include "level/goals/GoalCard.h"

#include "runtime/core/Timers.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"
#include "toolkit/widget/CenterSprite.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kBoardScale = 1.4;
constexpr double kTitleY = 28;
constexpr double kLinesY = 127;
constexpr double kLineStep = 60;
constexpr double kLineScale = 1.9;
constexpr std::size_t kMostLines = 2;

}  // namespace

void GoalCard::build(const std::vector<std::string>& lines) {
    releaseParts();
    board_ = addChild(ui::scaled(ui::icon(ICON_GOAL_BG), kBoardScale));
    const double middle = ui::widthOf(board_) / 2;
    fading_ = {ui::put(this, rt::make<CenterSprite>(ui::scaled(ui::text("YwlRedBtn", "过关目标"), 0.8)),
                       middle, kTitleY)};
    const std::size_t count = std::min(lines.size(), kMostLines);
    for (std::size_t i = 0; i < count; ++i) {
        const double y = kLinesY + (i - (count - 1) / 2.0) * kLineStep;
        fading_.push_back(
            ui::putCentered(this, ui::scaled(ui::text("GreenNum", lines[i]), kLineScale), middle, y));
    }
    std::erase(fading_, nullptr);
    for (const auto& part : fading_) part->setAlpha(0);
}

void GoalCard::reveal(const Timing& timing) {
    if (fading_.empty()) return removeFromShowList();
    const auto leaveLater = [this, timing] {
        rt::delayedCall(this, timing.stay, [this] { removeFromShowList(); });
    };
    EFTTween& tweens = EFTTween::getInstance();
    tweens.pushTeamScaleAppear({fading_.front()}, 0.1, this, leaveLater, timing.titleScaleIn);
    tweens.pushTeamAlpha(fading_, 0, 1, timing.fadeInterval, nullptr, {}, timing.fade);
}

void GoalCard::releaseParts() {
    rt::cancelCalls(this);
    removeChildren(true);
    board_.reset();
    fading_.clear();
}

}  // namespace level
