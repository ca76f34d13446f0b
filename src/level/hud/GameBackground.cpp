/*
 * Keeps one shared backdrop picture, centred and scaled to the screen.
 */
#include "level/hud/GameBackground.h"

#include <algorithm>

#include "app/MainValue.h"
#include "app/load/Pictures.h"
#include "runtime/core/Scope.h"

namespace level {

GameBackground& GameBackground::getInstance() {
    return rt::scoped<GameBackground>();
}

void GameBackground::initData() {
    if (numChildren() == 0) addChild(app::makePicture(app::BgLoading))->centerPivot();
    const app::MainValue& screen = app::mainValue();
    setPosition(screen.visibleWidth() / 2, screen.visibleHeight() / 2);
    // The largest ratio wins, so both sides are covered, and the picture is not drawn below full
    // size: ratios of 1.25 and 0.9 give 1.25.
    setScale(std::max({1.0, screen.visibleWidth() / screen.Game_MAX_Width,
                       screen.visibleHeight() / screen.Game_MAX_HEIGHT}));
}

}  // namespace level
