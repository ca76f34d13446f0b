#include "ftue/LumoFtueManager.h"

#include <algorithm>

#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "level/boosters/MouseItem.h"
#include "level/screen/GameUI.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"

namespace ftue {
namespace {

constexpr int kCursorSteps[] = {FTUE_9,  FTUE_11, FTUE_17, FTUE_19, FTUE_24,
                                FTUE_26, FTUE_33, FTUE_34, FTUE_35};
/// Their touches go to the board, as do those of the cursor steps.
constexpr int kPlainBoardSteps[] = {FTUE_1, FTUE_6};
/// By the index of the slot that gets the touch.
constexpr int kSlotSteps[] = {FTUE_8, FTUE_10, FTUE_16, FTUE_23, FTUE_25};

}  // namespace

void LumoFtueManager::addFtueBg(rt::Bitmap hitMap) {
    clear();
    hitMap_ = std::move(hitMap);
    const auto sheet = add<rt::Quad>(app::mainValue().visibleWidth(), app::mainValue().visibleHeight());
    sheet->setAlpha(0);
    sheet->addEventListener(rt::TouchEvent::TOUCH, this, &LumoFtueManager::onTouch);
}

void LumoFtueManager::clear() {
    removeChildren(true);
    hitMap_.dispose();
}

void LumoFtueManager::onTouch(rt::TouchEvent& event) {
    // The board listens on the stage, and must hear only what is handed on.
    event.stopPropagation();
    level::GameUI& screen = level::GameUI::GetInstance();
    const int step = FtueManager::getInstance().getCurrentFtueId();
    const bool movesCursor = std::ranges::count(kCursorSteps, step) > 0;
    if (movesCursor) screen.getMouseItem().redrawCursor(event.touch());

    const rt::Point point = event.touch().getLocation(this);
    if (hitMap_.pixel(static_cast<int>(point.x), static_cast<int>(point.y)) >> 24 != 0) return;
    if (movesCursor || std::ranges::count(kPlainBoardSteps, step) > 0) {
        // The board takes only touches of the scene for taps.
        rt::Touch touch = event.touch();
        touch.target = rt::share(&level::GameUI::Core());
        rt::TouchEvent onBoard(std::move(touch));
        level::GameUI::Core().onTouch(onBoard);
    } else if (const auto slot = std::ranges::find(kSlotSteps, step); slot != std::end(kSlotSteps)) {
        screen.getGamePanel().onItemTouch(event, static_cast<int>(slot - kSlotSteps));
    }
}

}  // namespace ftue
