/*
 * Owns the title screen from addMainLoad to disposeMainLoading and blocks touches on the scene
 * layer for just that time. The overlay is independent of it and counts as shown while this layer
 * is its parent.
 */
#include "app/load/LoadingManager.h"

#include "app/MainValue.h"
#include "app/VQJ.h"
#include "app/load/GameLoading.h"
#include "app/load/MainSeasonLoad.h"
#include "app/scene/SceneManager.h"
#include "runtime/core/Scope.h"

namespace app {

LoadingManager& LoadingManager::getInstance() {
    return rt::scoped<LoadingManager>();
}

void LoadingManager::addMainLoad() {
    if (!title_) title_ = rt::make<MainSeasonLoad>();
    onResize();
    addChild(title_);
    SceneManager::getInstance().setTouchEnable(false);
    // Comes after title_ is set, because the splash stays as long as mainLoad() is null.
    VQJ::dropSplashOverTitle();
}

void LoadingManager::setMainOnComplete() {
    if (title_) title_->onComplete();
}

void LoadingManager::disposeMainLoading() {
    if (!title_) return;
    title_->GC();
    removeChild(std::exchange(title_, nullptr));
    SceneManager::getInstance().setTouchEnable(true);
}

void LoadingManager::onResize() {
    if (!title_) return;
    // Shifts the canvas so that its visible part starts at the layer's origin: with 640 of 768
    // units visible, x is -64.
    const rt::Rect area = MainSeasonLoad::visibleArea();
    title_->setPosition(-area.x, -area.y);
    title_->resize();
}

void LoadingManager::addGameLoading() {
    if (!isGameLoading()) addChild(rt::share(&GameLoading::getInstance()))->play();
}

void LoadingManager::removeGameLoading() {
    if (!isGameLoading()) return;
    GameLoading::getInstance().stop();
    removeChild(&GameLoading::getInstance());
}

bool LoadingManager::isGameLoading() const {
    // Looks the overlay up without creating it just to ask.
    const GameLoading* overlay = rt::findScoped<GameLoading>();
    return overlay && overlay->parent() == this;
}

}  // namespace app
