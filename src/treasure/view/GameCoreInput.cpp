// How touches become hovers and taps.
#include <utility>

#include "app/MainValue.h"
#include "app/scene/SceneManager.h"
#include "app/sound/SoundManager.h"
#include "ftue/FtueManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/Ui.h"
#include "treasure/rules/Boosters.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameCore.h"

namespace treasure {
namespace {

constexpr double kCrossScale = 0.5;
constexpr double kCrossSeconds = 0.3;

/// Cut toward zero, so that the frame above the board counts as its first line.
Cell cellAt(rt::Point point) {
    return {static_cast<int>(point.y / BlockHeight), static_cast<int>(point.x / BlockWidth)};
}

/// A tutorial step lets a booster preview only well inside its clickable area.
bool isInTutorialArea(const ftue::FtueManager& tutorial, const rt::Touch& touch) {
    const rt::Rect area = tutorial.clickableRect();
    return rt::Rect{area.x + 10, area.y + 10, area.width - 22, area.height - 15}.contains(
        touch.getLocation(&tutorial));
}

}  // namespace

void GameCore::onShow() {
    rt::stage().addEventListener(rt::TouchEvent::TOUCH, this, &GameCore::onTouch);
}

void GameCore::onWindowClosed() {
    if (rt::Stage* shownOn = stage()) shownOn->removeEventListener(rt::TouchEvent::TOUCH, this);
}

rt::Point GameCore::getRealPosition(const rt::Touch& touch) const {
    return touch.getLocation(this);
}

bool GameCore::acceptsBoosterAt(rt::Point global) {
    return CurrentUseItem() &&
           CreateGameItem(engine_, CurrentUseItem()->ItemID, cellAt(globalToLocal(global)));
}

void GameCore::setCurrentUseItem(std::optional<GameItem> item) {
    if (item != CurrentUseItem()) pickedInThisTouch_ = true;
    engine_.setCurrentUseItem(item);
}

void GameCore::onTouch(rt::TouchEvent& event) {
    const rt::Touch& touch = event.touch();
    // The release that picks a booster on the bar reaches the stage too, and must not use it on the floor
    // row.
    const bool justPicked = std::exchange(pickedInThisTouch_, false);
    if (stopped_ || IsFinal() || touch.phase == rt::TouchPhase::Began) return;
    if (touch.phase != rt::TouchPhase::Ended) return hover(touch);

    // A touch of the scene, wherever it is released: the board takes the cell under the release.
    const rt::Point point = getRealPosition(touch);
    if (justPicked || point.x < 0 ||
        !event.getTouch(&app::SceneManager::getInstance(), rt::TouchPhase::Ended))
        return;
    // A touch can be dragged out of a tutorial step's hole, or have begun before the step.
    const auto& tutorial = ftue::FtueManager::getInstance();
    if (tutorial.hasFTUE() && !tutorial.clickableRect().contains(touch.getLocation(&tutorial))) return;
    hover(touch);  // a finger that does not move has not hovered yet
    tapCell(cellAt(point));
}

void GameCore::hover(const rt::Touch& touch) {
    const rt::Point point = getRealPosition(touch);
    if (point.x < 0) return;
    const Cell cell = cellAt(point);
    const auto& tutorial = ftue::FtueManager::getInstance();
    UnitPtr unit;
    if (CurrentUseItem()) {
        screen_.redrawCursor(touch);
        if (tutorial.hasFTUE() && !isInTutorialArea(tutorial, touch)) return;
        unit = previewBooster(cell);
    } else {
        if (tutorial.hasFTUE()) return;
        unit = MapData().GetUnit(cell.line, cell.row);
        highlight_.onMouseOverUnit(unit);
    }
    events_.raise(&IGameCoreEvent::onMouseOverUnit, unit);
}

UnitPtr GameCore::previewBooster(Cell cell) {
    UnitPtr unit = MapData().GetUnit(cell.line, cell.row);
    if (CurrentUseItem()->ItemID == VerticalType) {
        unit = MapData().FindUnit([&](const Unit* piece) { return piece->Row == cell.row; });
        cell.line = unit ? unit->Line : MapData().EndLine();
    }
    highlight_.onSuperItemMouseOver(unit, cell);
    return unit;
}

void GameCore::onSuperItemMouseOver(double x, double y) {
    if (CurrentUseItem()) previewBooster(cellAt(globalToLocal({x, y})));
}

void GameCore::tapCell(Cell cell) {
    const UnitPtr unit = MapData().GetUnit(cell.line, cell.row);
    highlight_.clearFlashUnits();
    if (engine_.tap(cell) != TapResult::Refused || !unit) return;
    const int code = unit->RealType();
    if (code != kChestCode && code != HideWallType && code != WallType) showRefusal(cell);
}

void GameCore::showRefusal(Cell cell) {
    namespace ui = toolkit::ui;
    rt::logLine("cann't be moved");
    if (!cross_) cross_ = ui::untouchable(ui::scaled(ui::icon(toolkit::ICON_RED_CHA), kCrossScale));
    ui::putCentered(this, cross_, centerOf(cell).x, centerOf(cell).y);
    rt::delayedCall(this, kCrossSeconds, [this] { removeChild(cross_); });
    if (const app::SoundManager* sound = app::mainValue().mxSoundManager)
        sound->playSoundEffect(app::SoundManager::LV_Error);
}

void GameCore::eraseRightNow() {
    highlight_.clearFlashUnits();
    engine_.eraseRightNow();
}

}  // namespace treasure
