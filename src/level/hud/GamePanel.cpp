/*
 * Stacks the layers of a level and passes the engine's reports on to them. `initData` fills the
 * displays and places them, reports then update the score bar, moves counter and booster bar, and
 * `Clear` empties them for the next level. The score bar, backdrop and booster bar are shared
 * objects that outlast a level, while the moves counter is made anew after a `Clear`. Board shakes
 * run through `GameTween`, which advances when this panel is ticked.
 */
#include "level/hud/GamePanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/MainValue.h"
#include "app/scene/SceneManager.h"
#include "foundation/Tween.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/ItemBar.h"
#include "level/common/Shell.h"
#include "level/hud/GameBackground.h"
#include "level/hud/GameMoves.h"
#include "level/hud/GameScenePanel.h"
#include "level/hud/GameTween.h"
#include "level/hud/RewardScore.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "treasure/view/BoardGeometry.h"

namespace level {

using app::mainValue;
using app::MainValue;
namespace ui = toolkit::ui;

namespace {

/// The board with its frame, 610 wide, fills the design's width.
constexpr double kBoardScale = 640.0 / 610;
constexpr double kBoardHalfWidth = 312;
constexpr double kRoomForScoreBar = 237;
constexpr double kItemBarX = 10;

/// As large as if it were drawn on the board, which is scaled.
constexpr double kPointsScale = 0.3 * kBoardScale;
constexpr double kPointsSeconds = 0.5;
/// The label keeps this far from the screen's sides, the length of its hop included.
constexpr double kPointsMargin = 36;

constexpr double kShakeInterval = 0.05;
constexpr double kShakePixels = 15;
constexpr double kDrillShakeSeconds = 0.35;
constexpr double kBombShakeSeconds = 0.5;

constexpr double kBannerY = 384;
constexpr double kBannerRise = 100;

}  // namespace

GamePanel::GamePanel(treasure::GameCore& core)
    : core_(core), scoreBar_(rt::share(&GameScenePanel::getInstance())) {
    // The order of adding is the order of drawing: backdrop, board, score bar and counter, booster
    // bar, and the overlay on top.
    addChild(rt::share(&GameBackground::getInstance()));
    board_ = add<rt::Sprite>();
    board_->addChild(core.RootDisplayObject());
    top_ = ui::untouchable(add<rt::Sprite>());
    itemBar_ = addChild(rt::share(&ItemBar::getInstance()));
    overlay_ = ui::untouchable(add<rt::Sprite>());
}

int GamePanel::GameOffsetX() {
    // Half the screen less half the board, cut to whole units: a width of 640 gives 320 - 312 = 8.
    return static_cast<int>(mainValue().visibleWidth() / 2 - kBoardHalfWidth);
}

int GamePanel::GameOffsetY() {
    // Splits the height left over by the scaled board evenly, then moves down to make room for the
    // score bar.
    return static_cast<int>((mainValue().visibleHeight() - MainValue::GAME_HEIGHT * kBoardScale) / 2 +
                            kRoomForScoreBar);
}

void GamePanel::initData() {
    if (!moves_) moves_ = rt::make<GameMoves>();
    // Must come before the score bar's `initData`, which adds its layer of flights to this
    // overlay; emptying it later would remove that layer.
    overlay_->removeChildren(true);
    GameBackground::getInstance().initData();
    scoreBar_->initData(overlay_);
    moves_->initData();
    itemBar_->initData();
    // `Clear` detaches the score bar and releases the counter, so both are put back here.
    top_->addChild(scoreBar_);
    top_->addChild(moves_);
    setGameMouseEnable(false);
    layOut();
    setGameCoreDisplayVisible(true);
}

void GamePanel::layOut() {
    board_->setPosition(GameOffsetX(), GameOffsetY());
    board_->setScale(kBoardScale);
    scoreBar_->setX(mainValue().visibleWidth() / 2);
    itemBar_->setPosition(kItemBarX, mainValue().visibleHeight());
    FreeBar::getInstance().setX(mainValue().visibleWidth() - kItemBarX);
}

void GamePanel::Clear(bool withBackdrop) {
    if (withBackdrop) GameBackground::getInstance().Clear();
    // Shakes run with a null target, so this ends them. Their last update has t = 1, an offset of
    // 0, which leaves the board at its place of rest.
    GameTween::Instance().Kill(nullptr);
    core_.Clear();
    // The counter stays null until the next `initData`, which is why reports that can come in
    // between test it.
    ui::release(moves_);
    top_->removeChild(scoreBar_);
    overlay_->removeChildren(true);
}

void GamePanel::setGameCoreDisplayVisible(bool visible) {
    board_->setVisible(visible);
    top_->setVisible(visible);
    itemBar_->setVisible(visible);
}

void GamePanel::setScoreValue(int score) {
    scoreBar_->setScoreValue(score);
}

void GamePanel::ClearMouseItem() {
    itemBar_->ClearMouseItem();
}

void GamePanel::updateItemBar() {
    itemBar_->initData();
}

void GamePanel::showEraseProgress() {
    // Touches go off before the count starts, so the player cannot act on the board while pieces
    // are being taken away.
    app::SceneManager::getInstance().setTouchable(false);
    setTopBarTouchable(false);
    overlay_->add<RewardScore>(core_.getRemainUnits())->step();
}

void GamePanel::showAwardBanner() {
    const auto award = ui::text("DiJiGuan", fmt::format("+{}", core_.Data().AwardScore()));
    ui::putCentered(overlay_, award, mainValue().visibleWidth() / 2, kBannerY);
    award->setAlpha(0);
    rt::tween(award, 1).y(award->y() - kBannerRise).alpha(1).ease(rt::ease::sineOut);
    // The rise takes one second and the result follows two seconds after the start, so the award
    // stands still for a second.
    rt::delayedCall(award.get(), 2, [] { GameUI::GetInstance().showGameResultPanel(); });
}

// The sheet becomes a child of the scaled board, so screen distances are divided by the scale.
// With an offset of 8 the sheet's x is -8 / 1.049, about -7.6, which the board's scale and
// position bring back to the left edge.
void GamePanel::addMask(const rt::Ptr<rt::Node>& sheet) {
    // From the board's place of rest, and with room to spare, since the board may be shaking.
    sheet->setPosition(rt::Point{-1.0 * GameOffsetX(), -GameOffsetY() - kShakePixels} * (1 / kBoardScale));
    board_->addChildAt(sheet, 0);
}

void GamePanel::onItemTouch(rt::TouchEvent& event, int index) {
    itemBar_->onFTUETouch(event, index);
}

void GamePanel::onUseItem(const treasure::GameItem* item) {
    itemBar_->onUseItem(item);
}

void GamePanel::onFinalExcite(const treasure::UnitList& units) {
    scoreBar_->onFinalExcite(units);
    if (moves_) moves_->onScoreChange();
}

// Needs `initData` to have run, since the counter is used here without a test for null.
void GamePanel::onRestored() {
    scoreBar_->onScoreChange();
    moves_->onScoreChange();
    FreeBar::getInstance().setData();
}

void GamePanel::onScoreChange(const treasure::UnitPtr& unit, int points) {
    scoreBar_->onScoreChange();
    if (moves_) moves_->onScoreChange();
    if (FreeBar::check()) FreeBar::getInstance().onScoreChange();
    if (unit && points != 0) floatPoints(*unit, points);
}

void GamePanel::floatPoints(const treasure::Unit& unit, int points) {
    const bool hasCell = unit.Line >= 0 && unit.Row >= 0;
    // A piece without a cell scores mid-window, which stays in sight however far the map scrolled.
    const treasure::Cell middle{core_.MapData().StartLine() + treasure::DefaultScreenLine / 2,
                                treasure::DefaultScreenRow / 2};
    // Converts from the core's space to the overlay's, where the label lives, so the board's scale
    // and present position are included.
    const rt::Point at =
        core_.matrixTo(overlay_.get()).apply(treasure::cornerOf(hasCell ? unit.cell() : middle));

    const auto label = ui::scaled(ui::text("PageNum", fmt::format("+{}", points)), kPointsScale);
    ui::put(overlay_, label, at.x, at.y);
    // On a screen 640 wide, a label 60 wide is held between 0 and 640 - 60 - 36 = 544.
    label->setX(std::clamp(label->x(), 0.0, mainValue().visibleWidth() - label->width() - kPointsMargin));
    foundation::Tween::RightJump(label, kPointsSeconds,
                                 [label = label.get()] { label->removeFromParent(true); });
}

void GamePanel::onBlockChanage(const treasure::UnitList* units, bool lost) {
    itemBar_->updateItemAvailable();
    if (lost || !units || units->empty()) return;
    // The first piece alone decides the shake, so a mixed list is judged by its front. Lost pieces
    // and empty lists still refresh the booster bar above but shake nothing.
    const int first = units->front()->RealType();
    if (first == treasure::BusterType) shake(kDrillShakeSeconds);
    if (first == treasure::BombType) shake(kBombShakeSeconds);
}

void GamePanel::shake(double seconds) {
    const auto update = [this](double t, GameTween::Record& record) {
        // `RunAnimation` calls this at once with t = 0; the board waits for the first interval to
        // move.
        if (t == 0) return;
        // The sign starts at 0, so the first step goes down and later ones alternate.
        record.sign = record.sign > 0 ? -1 : 1;
        // Counts from the place of rest and not from the present y, so steps and overlapping
        // shakes do not add up to a drift. Halfway through, 0.5 * 15 is cut to 7 units; at t = 1
        // the offset is 0.
        board_->setY(GameOffsetY() + record.sign * static_cast<int>((1 - t) * kShakePixels));
    };
    GameTween::Instance().RunAnimation(nullptr, seconds, kShakeInterval, rt::guard(this, update));
}

void GamePanel::onWorldTimerRunHandler(double seconds) {
    GameTween::Instance().onWorldTimerRunHandler(seconds);
}

}  // namespace level
