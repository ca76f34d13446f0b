/*
 * Stacks the top bar, the panels and the result popups, and passes ticks and scene changes on to
 * them. Apart from the tick and getTopBar, the calls that use the top bar need initUI first.
 */
#include "app/ui/UIManager.h"

#include "app/ui/PanelManager.h"
#include "level/result/GamePopup.h"
#include "meta/topbar/TopBar.h"
#include "runtime/core/Scope.h"

namespace app {

UIManager& UIManager::getInstance() {
    return rt::scoped<UIManager>();
}

void UIManager::initUI() {
    if (topBar_) return;
    // The order of adding is the stacking order, with the bar at the bottom.
    topBar_ = addChild(rt::share(&meta::TopBar::getInstanse()));
    addChild(rt::share(&PanelManager::getInstance()));
    addChild(rt::share(&level::GamePopup::getInstance()));
}

void UIManager::initData() {
    topBar_->update();
}

void UIManager::onGotoGame() {
    topBar_->onGotoGame();
}

void UIManager::onExitGame() {
    topBar_->onExitGame();
}

void UIManager::onWorldTimerRunHandler(double seconds) {
    // Ticks may arrive before initUI.
    if (!topBar_) return;
    topBar_->onWorldTimerRunHandler(seconds);
    PanelManager::getInstance().onWorldTimeRunHandler(seconds);
}

}  // namespace app
