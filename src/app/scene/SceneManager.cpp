#include "app/scene/SceneManager.h"

#include "app/MainValue.h"
#include "data/save/LastGameInfo.h"
#include "level/hud/GamePanel.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"
#include "treasure/view/GameCore.h"
#include "treasure/view/GameView.h"

namespace app {

SceneManager& SceneManager::getInstance() {
    return rt::scoped<SceneManager>();
}

void SceneManager::initMatchGame(const treasure::Level& levelData, int superItemId) {
    const treasure::Snapshot* snapshot = data::LastGameInfo::getSnapshot();
    treasure::GameView::randomArray() = snapshot ? snapshot->randomArr : std::nullopt;
    treasure::GameCore::isLastGame() = snapshot != nullptr;

    treasure::GameCore& core = level::GameUI::Core();
    level::GameUI::GetInstance().beginLevel();
    core.init();
    core.SetMap(snapshot ? levelData.withBoard(snapshot->data) : levelData);
    core.Data().setSuperItemID(superItemId);

    screen_ = addChildAt(rt::share(&level::GameUI::GetInstance()), 0);
    screen_->getGamePanel().initData();
    screen_->setMouseHanlder(true);
    if (!snapshot) return;

    core.Data().intGameSaveData(*snapshot);
    screen_->getGamePanel().onRestored();
    // The level may have been interrupted in the middle of a turn.
    core.settle();
}

void SceneManager::saveGameData() {
    if (!screen_) return;
    screen_->finishTurn();
    if (screen_->storesOnLeaving()) storeSnapshot();
    // The game may go now: what was paid in the level goes with the snapshot, shown on the board or not.
    screen_->landPayment();
}

void SceneManager::storeSnapshot() {
    if (!screen_ || screen_->isDecided()) return;
    const treasure::IGameData& rules = level::GameUI::Game();
    treasure::Snapshot snapshot = rules.getGameData();
    snapshot.selectLv = mainValue().SELECTED_LEVEL();  // a level's file need not state its number
    snapshot.randomArr = treasure::GameView::randomArray();
    data::LastGameInfo::saveToStorage(snapshot);
    screen_->onSnapshotStored();
}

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
