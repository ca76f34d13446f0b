#include "app/scene/SceneManager.h"

#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"

namespace app {

SceneManager& SceneManager::getInstance() {
    return rt::scoped<SceneManager>();
}

// PLACEHOLDER: the board is set up and saved here once the engine has its facade.
void SceneManager::initMatchGame(const treasure::Level& /*levelData*/, int /*superItemId*/) {
    screen_ = addChildAt(rt::share(&level::GameUI::GetInstance()), 0);
    screen_->setMouseHanlder(true);
}

void SceneManager::saveGameData() {}

void SceneManager::ClearGameCore() {
    if (screen_) screen_->ClearGameCore();
}

void SceneManager::quitGame() {
    if (const auto screen = std::exchange(screen_, nullptr)) {
        screen->Clear();
        removeChild(screen);
    }
}

void SceneManager::onWorldTimerRunHandler(double seconds) {
    if (screen_) screen_->onWorldTimerRunHandler(seconds);
}

}  // namespace app
