// What the result dialog shows; EndPanel.cpp has what it does.
#include <fmt/format.h>
#include <algorithm>

#include "level/goals/CheckGame.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/widget/ThreeStars.h"

namespace level {

using namespace toolkit;

namespace {

/// Stars any larger or higher would crowd the frame's sides and the title ribbon.
constexpr double kStarsY = 205;
constexpr double kStarsScale = 0.88;
/// Any lower, and the lettering's leaves would dip into the score box.
constexpr double kWinPictureY = 337;
constexpr rt::Point kScoreBox{475, 168};
constexpr double kScoreBoxTop = 390;
constexpr double kScoreY = kScoreBoxTop + 58;
constexpr double kBestY = kScoreBoxTop + 124;
constexpr double kBestScale = 0.72;
/// The best score recedes behind the score of this play.
constexpr double kBestAlpha = 0.45;
/// The score fills the box's upper half, where a smaller one would look lost.
constexpr double kScoreScale = 1.2;
/// Inside the box's upper right corner, so that the badge stays clear of the frame's wooden edge.
constexpr rt::Point kBadgeInset{26, 46};
constexpr double kBadgeDelay = 1.2;

/// High on the parchment, to leave room for three goal rows above the button.
constexpr double kLossPictureY = 190;
constexpr int kRowWidth = 445;
/// The rows are centred on the parchment between the lettering and the button.
constexpr double kRowsMiddleY = 412;
/// By the number of rows: 120 apart, or 96 where three must fit on the parchment.
constexpr double kRowSteps[] = {0, 0, 120, 96};
/// The icon and the mark stand just inside the strip's rounded ends.
constexpr double kRowIconX = 178;
constexpr double kRowIconWidth = 56;
constexpr double kWidestRowText = 290;
/// Only the score and the level's first further goal have a picture of their own.
constexpr std::size_t kRowsWithIcon = 2;

constexpr double kButtonY = 648;
constexpr double kButtonScale = 0.93;
constexpr double kLabelScale = 0.8;

}  // namespace

void EndPanel::showWin(int score, int bestScore) {
    starRow_ = ui::put(this, ui::scaled(rt::make<ThreeStars>(), kStarsScale), middle_, kStarsY);
    ui::putCentered(this, ui::picture("passFont"), middle_, kWinPictureY);
    ui::putCenteredX(this, ui::background(BG_WHITE_WH, kScoreBox.x, kScoreBox.y), middle_, kScoreBoxTop);
    ui::putCentered(this, ui::scaled(ui::number("HiSocre", score), kScoreScale), middle_, kScoreY);
    const auto best = ui::text("Blue", fmt::format("历史最高:{}", std::max(score, bestScore)));
    ui::putCentered(this, ui::scaled(best, kBestScale), middle_, kBestY)->setAlpha(kBestAlpha);
    if (stars_ < 3 || score <= bestScore) return;

    const auto badge = ui::put(this, ui::picture("PassWanmei"), middle_ + kScoreBox.x / 2 - kBadgeInset.x,
                               kScoreBoxTop + kBadgeInset.y);
    badge->centerPivot();
    // Stamped on after the third star.
    rt::tweenFrom(badge, 0.25).delay(kBadgeDelay).alpha(0).rotation(-0.6).ease(rt::ease::backOut);
}

void EndPanel::showLoss() {
    ui::putCentered(this, ui::picture("failFont"), middle_, kLossPictureY);
    const std::vector<Goal> goals = CheckGame::getGameOverArray(GameUI::Game());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const Goal& goal = goals[i];
        const double y = kRowsMiddleY + (i - (goals.size() - 1) / 2.0) * kRowSteps[goals.size()];
        const auto addIcon = [&](int id, double x) {
            ui::putCentered(this, ui::fitted(ui::icon(id), kRowIconWidth), x, y);
        };
        ui::putCentered(this, ui::background(BG_WHITE_W, kRowWidth), middle_, y);
        ui::putCentered(this,
                        ui::fitted(ui::text(goal.met ? "SysGreen" : "SysRed", goal.text()), kWidestRowText),
                        middle_, y);
        if (i < kRowsWithIcon)
            addIcon(goal.kind == Goal::Treasures ? ICON_HUANGGUAN : ICON_COLLECT, middle_ - kRowIconX);
        addIcon(goal.met ? ICON_BIG_DGOU : ICON_RED_CHA, middle_ + kRowIconX);
    }
}

rt::Ptr<SpeBtn> EndPanel::addButton(int type, std::string_view labelKey, int iconId, double x,
                                    Action action) {
    const auto button = ui::scaled(rt::make<SpeBtn>(type, ui::tr(labelKey), "", iconId), kButtonScale);
    button->getFont()->setScale(kLabelScale);
    // Every heart keeps its place beside the label, so that the row stays centred on the button.
    button->reset();
    button->getFont()->setY((button->getIcon()->height() - button->getFont()->height()) / 2);
    ui::onTap(button, this, action);
    return ui::put(this, button, x, kButtonY);
}

}  // namespace level
