/*
 * Centres the result panel over a dimming veil and turns off touch for the scene and UI managers
 * until removePanel is called, so each panel added needs that call to give control back.
 */
#include "level/result/GamePopup.h"

#include "app/scene/SceneManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/Veil.h"
#include "level/result/GameResultPanel.h"
#include "runtime/core/Scope.h"

namespace level {
namespace {

constexpr double kMaskAlpha = 0.3;

void setGameTouchable(bool touchable) {
    app::SceneManager::getInstance().setTouchable(touchable);
    app::UIManager::getInstance().setTouchable(touchable);
}

}  // namespace

GamePopup& GamePopup::getInstance() {
    return rt::scoped<GamePopup>();
}

void GamePopup::addGameResultPanel(int code) {
    const auto panel = addChild(rt::share(&GameResultPanel::getInstance()));
    panel->initData(code);
    panel->setPosition(app::mainValue().visibleWidth() / 2, app::mainValue().visibleHeight() / 2);
    addMask();
}

void GamePopup::removePanel(const rt::Node& panel) {
    removeChild(&panel);
    removeMask();
}

void GamePopup::addMask() {
    // The veil goes in at index 0, beneath the panel, and a repeated call reuses it.
    if (!mask_) mask_ = addChildAt(rt::make<app::Veil>(), 0);
    mask_->setAlpha(kMaskAlpha);
    setGameTouchable(false);
}

void GamePopup::removeMask() {
    removeChild(mask_);
    // Dropping the reference makes the next addMask create and attach a new veil.
    mask_.reset();
    setGameTouchable(true);
}

}  // namespace level
