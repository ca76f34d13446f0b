/*
 * Attaches the bar while the map shows and detaches it during a level, keeping the pointer so that
 * the same bar returns. `initUI` must come before `onGotoGame` and `onExitGame`, which use the bar
 * unchecked.
 */
#include "app/scene/MapManager.h"

#include "meta/map/BottomBar.h"
#include "runtime/core/Scope.h"

namespace app {

MapManager& MapManager::getInstance() {
    return rt::scoped<MapManager>();
}

void MapManager::initUI() {
    if (bottomBar_) return;
    bottomBar_ = rt::share(&meta::BottomBar::getInstance());
    bottomBar_->setData();
    addChild(bottomBar_);
}

void MapManager::onGotoGame() {
    bottomBar_->GC();
    removeChild(bottomBar_);
}

void MapManager::onExitGame() {
    bottomBar_->setData(false);
    addChild(bottomBar_);
}

void MapManager::onWorldTimerRunHandler(double seconds) {
    if (bottomBar_) bottomBar_->onWorldTimerRunHandler(seconds);
}

}  // namespace app
