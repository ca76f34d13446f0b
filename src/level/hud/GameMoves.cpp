/*
 * Shows the remaining moves as a number on a sign, rebuilding the digits when the count changes.
 * `initData` must run first for a level, as it clears the old sign and decides whether there is
 * one.
 */
#include "level/hud/GameMoves.h"

#include <algorithm>

#include "level/screen/GameUI.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/widget/CenterSprite.h"

namespace level {

using namespace toolkit;

namespace {

constexpr rt::Point kNumberCentre{52, 47};
constexpr double kNumberScale = 0.45;
constexpr double kWidestNumber = 72;
constexpr double kPopScale = 1.3;
constexpr double kPopSeconds = 0.25;

}  // namespace

void GameMoves::initData() {
    removeChildren(true);
    // Without this, an equal count from the last level would be taken as already shown.
    number_.reset();
    if (GameUI::Game().MoveStepLimit() <= 0) return;
    addChild(ui::icon(ICON_MOVES_BG));
    setMovesValue(GameUI::Game().LeftMove());
}

void GameMoves::setMovesValue(int moves) {
    moves = std::max(moves, 0);
    if (number_ && moves == shown_) return;
    shown_ = moves;
    // The first number just appears; a later one pops from 1.3 times its size.
    const bool replaces = number_ != nullptr;
    ui::release(number_);
    const auto digits = ui::fitted(ui::scaled(ui::number("PageNum", moves), kNumberScale), kWidestNumber);
    number_ = ui::put(this, rt::make<CenterSprite>(digits), kNumberCentre.x, kNumberCentre.y);
    if (replaces) rt::tweenFrom(number_, kPopSeconds).scale(kPopScale);
}

void GameMoves::onScoreChange() {
    // Once the final phase begins, the sign reads 0 whatever moves are left.
    if (GameUI::Game().MoveStepLimit() > 0)
        setMovesValue(GameUI::Core().IsFinal() ? 0 : GameUI::Game().LeftMove());
}

}  // namespace level
