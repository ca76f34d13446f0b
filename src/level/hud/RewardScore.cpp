/*
 * Counts the clearance award down as the leftover pieces leave the board. `step` brings the text
 * in, then `countNext` and `takeBlock` call each other through tween callbacks, one piece a round,
 * until `finish` adds the award to the score bar and opens the result. The award is read once at
 * construction, so removals during the count do not change it.
 */
#include "level/hud/RewardScore.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/MainValue.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "treasure/rules/GameScoreHelper.h"

namespace level {

using app::mainValue;
using treasure::GameScoreHelper;
namespace ui = toolkit::ui;

namespace {

/// "+20000" is 600 wide at full size: this leaves its swell room inside the screen.
constexpr double kTextScale = 0.8;
constexpr double kEntryDrop = 100;
constexpr double kEntrySeconds = 0.3;
constexpr double kPauseSeconds = 0.5;
constexpr double kSwellScale = 1.1;
constexpr double kSwellSeconds = 0.05;
constexpr double kShrinkScale = 0.7;
constexpr double kShrinkSeconds = 0.1;
constexpr double kRiseSeconds = 0.3;
/// The award rises to this far above a point at this share of the screen's height, by the score bar.
constexpr double kRiseAbove = 150;
constexpr double kRiseMark = 180.0 / 960;

}  // namespace

RewardScore::RewardScore(treasure::UnitList remaining)
    : remaining_(std::move(remaining)), award_(GameUI::Game().AwardScore()), pulse_(add<rt::Sprite>()) {
    const treasure::IGameData& game = GameUI::Game();
    // Spreads the gap between base and award over the pieces left, cut to a whole number. If the
    // base were 2000, the award 500 and 7 pieces left, a piece would cost 1500 / 7 = 214. The
    // `max` avoids dividing by zero on a cleared board.
    sharePerPiece_ =
        (GameScoreHelper::GameProgressBase - award_) / std::max(game.AllBlock() - game.EraseBlock(), 1);
    // With nothing left to count, the final award shows from the start.
    showAmount(remaining_.empty() ? award_
                                  : GameScoreHelper::GameProgressBase + GameScoreHelper::GameAllEraseAward);
    setPosition(mainValue().visibleWidth() / 2, mainValue().visibleHeight() / 2 + kEntryDrop);
    setScale(0);
}

void RewardScore::showAmount(int amount) {
    pulse_->removeChildren(true);
    ui::putCentered(pulse_, ui::scaled(ui::text("DiJiGuan", fmt::format("+{}", amount)), kTextScale));
}

void RewardScore::step() {
    rt::tween(this, kEntrySeconds).y(y() - kEntryDrop).scale(1).ease(rt::ease::backOut);
    rt::delayedCall(this, kEntrySeconds + kPauseSeconds, [this] { countNext(); });
}

void RewardScore::countNext() {
    if (taken_ == std::ssize(remaining_)) return finish();
    // The inner sprite pulses while the entry moves and scales the outer one, so the two tweens do
    // not fight over one scale.
    rt::tween(pulse_, kSwellSeconds).scale(kSwellScale).onComplete(this, [this] { takeBlock(); });
}

void RewardScore::takeBlock() {
    GameUI::GetInstance().removeUnit(remaining_[taken_++]);
    const int running = GameScoreHelper::GameProgressBase - taken_ * sharePerPiece_;
    // The last piece shows the exact award, since the cut share leaves a rest: 2000 - 7 * 214 =
    // 502, not 500. Before that, the `max` keeps the sum from falling below the award.
    showAmount(taken_ == std::ssize(remaining_) ? award_ : std::max(running, award_));
    rt::tween(pulse_, kShrinkSeconds).scale(kShrinkScale).onComplete(this, [this] { countNext(); });
}

void RewardScore::finish() {
    GameUI::GetInstance().getGamePanel().setScoreValue(GameUI::Game().Score() + award_);
    // The goal is relative to this sprite, hence the `- y()`. On a screen 960 high that is 180 -
    // 150 - 480 = -450, which puts the text at 30.
    rt::tween(pulse_, kRiseSeconds)
        .y(mainValue().visibleHeight() * kRiseMark - kRiseAbove - y())
        .alpha(0)
        .scale(1)
        .ease(rt::ease::sineIn)
        .onComplete(this, [this] {
            // Leaving the parent may end this object, so nothing after it uses a member.
            removeFromParent(true);
            GameUI::GetInstance().showGameResultPanel();
        });
}

}  // namespace level
