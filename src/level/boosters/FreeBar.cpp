/*
 * Turns the running game's score into the angle of a dial and, once the charge is full, a tap into
 * a pick of the super item. setData, onScoreChange and reset all go through setFill, which also
 * makes or releases glow_; getEnable relies on that glow to tell a full gauge. The tutorial
 * follows the same path: lighting up can start the step that points at the gauge, and a successful
 * pick ends that step and may start the aiming one.
 */
#include "level/boosters/FreeBar.h"

#include <algorithm>
#include <numbers>

#include "ftue/FtueManager.h"
#include "level/common/Clip.h"
#include "level/common/Shell.h"
#include "level/screen/GameUI.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace level {

using namespace toolkit;

namespace {

constexpr rt::Point kHub{-38, -35};
/// The hub in each of the dial's three pictures.
constexpr rt::Point kHubInPicture{78, 78};
constexpr rt::Point kIconCentre{-38, -38};
constexpr double kIconScale = 0.21;
constexpr double kTouchSide = 110;
// The fill is turned back by 135 degrees when empty and stands at 0 when full.
constexpr double kEmptyAngle = -0.75 * std::numbers::pi;
constexpr double kFillSeconds = 0.3;
constexpr int kTutorialLevel = 3;
constexpr int kAimStep = 42;

// Pivot and position both mark the hub, so the three pictures line up and the fill turns about the
// same point as the others.
rt::Ptr<rt::Node> dialLayer(int iconId) {
    const auto layer = ui::untouchable(ui::icon(iconId));
    layer->setPivot(kHubInPicture.x, kHubInPicture.y);
    layer->setPosition(kHub);
    return layer;
}

double charge() {
    const treasure::IGameData& game = GameUI::Game();
    const double need = game.SuperItemNeedScore();
    // A need of zero counts as empty, which avoids a division by zero. A score of 150 out of 200
    // gives 0.75, and 260 out of 200 is held at 1.
    return need > 0 ? std::clamp(game.SuperItemScore() / need, 0.0, 1.0) : 0;
}

/// The step that guides the aim points at a fixed cell, which the player may have cleared by then.
bool canAimAsGuided() {
    const auto& tutorial = ftue::FtueManager::getInstance();
    // The rectangle is in the tutorial's own coordinates, so its centre is converted to the stage
    // before the board is asked.
    const rt::Point target = tutorial.localToGlobal(tutorial.clickableRectOf(kAimStep).center());
    return GameUI::Core().isAtRest() && GameUI::Core().acceptsBoosterAt(target);
}

}  // namespace

FreeBar& FreeBar::getInstance() {
    return rt::scoped<FreeBar>();
}

FreeBar::FreeBar() {
    addChild(dialLayer(ICON_FREE_BAR_PROCESSING_BG));
    fill_ = addChild(dialLayer(ICON_FREE_BAR_PROCESSING));
    addChild(dialLayer(ICON_FREE_BAR_PROCESSING_FG));
    // The square reaches left and up from the origin at the lower right corner. It is unseen and
    // serves to give taps one plain target.
    touchSquare_ = ui::put(this, rt::make<rt::Quad>(kTouchSide, kTouchSide), -kTouchSide, -kTouchSide);
    touchSquare_->setAlpha(0);
    addEventListener(rt::TouchEvent::TOUCH, this, &FreeBar::onTouch);
}

bool FreeBar::check() {
    return GameUI::Game().SuperItemID() != 0;
}

void FreeBar::setData() {
    setVisible(check());
    // setData can run again for another item, so the old picture has to go first or the two would
    // lie on each other.
    ui::release(icon_);
    if (check()) {
        const auto picture = ui::scaled(ui::goodsPicture(GameUI::Game().SuperItemID()), kIconScale);
        icon_ = ui::putCentered(this, ui::untouchable(picture), kIconCentre.x, kIconCentre.y);
    }
    setFill(charge());
    // Ends the turn that setFill has just started, so the dial does not sweep here as it does on a
    // score change.
    rt::killTweensOf(fill_, true);
}

void FreeBar::onScoreChange() {
    setFill(charge());
}

void FreeBar::reset() {
    onFree_ = false;
    // The glow goes at once, so getEnable is false while the dial is still turning back. The next
    // onScoreChange goes by the game's score again.
    setFill(0);
}

void FreeBar::setFill(double fraction) {
    // A fraction of 0.75 leaves a quarter of the empty angle, -33.75 degrees.
    rt::tween(fill_, kFillSeconds).rotation((1 - fraction) * kEmptyAngle);
    if (fraction < 1) {
        ui::release(glow_);
    } else if (!glow_) {
        // Reached when the gauge becomes full, not on later scores while the glow exists, so the
        // sound is not repeated.
        lightUp();
    }
}

void FreeBar::lightUp() {
    const auto glow = ui::put(this, rt::make<Clip>("FreeBarLight"), kHub.x, kHub.y);
    glow->loop("1");
    glow_ = glow;
    playSound(Sound::LV_FREE_ITEM_READY);
    // The level is tested first, so isFirst_ is not used up by a full gauge on another level.
    if (runningLevel() == kTutorialLevel && std::exchange(isFirst_, false))
        ftue::FtueManager::getInstance().controlFtue(kFullStep);
}

void FreeBar::onTouch(rt::TouchEvent& event) {
    if (!event.endedOn(touchSquare_)) return;
    if (!getEnable()) return playSound(Sound::IngameCantClean);

    // The callback has to be set by then, as calling an empty std::function throws. It runs before
    // onFree_ is read, so it can accept the item through enableOnFree; otherwise the tutorial step
    // stays.
    picked_(GameUI::Game().SuperItemID(), localToGlobal(kIconCentre));
    if (!onFree_ || showingStep() != kFullStep) return;
    endShowingStep();
    if (canAimAsGuided()) ftue::FtueManager::getInstance().controlFtue(kAimStep);
}

}  // namespace level
