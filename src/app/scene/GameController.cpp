/*
 * Moves play between the map and a level by driving the managers held in `MainValue`.
 * `initAllGame` builds the map and, when a snapshot is held, starts loading for it; `resumeGame`
 * and `onResumeLoaded` then meet through two flags, so that whichever comes second enters the
 * level. `enterGame` reads the level's file before it touches the scene, and turns back through
 * `exitGame` when there is none to play. The held snapshot, which a level is restored from, is
 * cleared on entry, while the stored one goes through `dropStoredSnapshot`.
 */
#include "app/scene/GameController.h"

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/load/Viderada.h"
#include "app/scene/LevelFile.h"
#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "app/server/DataUpdate.h"
#include "app/server/ServerReplies.h"
#include "app/sound/SoundManager.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/UIEvent.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/levels/MapData.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "foundation/download/RscClassManager.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/topbar/TopBar.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "treasure/view/GameLumoRes.h"

namespace app {
namespace {

using data::LastGameInfo;

bool inQuestMode() {
    return mainValue().CURRENT_MODEL == MainValue::BLOCK_MODEL;
}

}  // namespace

GameController& GameController::getInstance() {
    return rt::scoped<GameController>();
}

GameController::GameController() {
    foundation::RscClassManager::getInstance();
}

void GameController::onMsgResponseHandler(std::string_view cmd, const rt::Json& reply) {
    applyServerReply(cmd, reply);
}

void GameController::updataConfig(const rt::Json& block) {
    runDataUpdate(block, updateVersionFun);
}

void GameController::initAllGame() {
    MainValue& value = mainValue();
    value.mxUIManager->initUI();
    value.mxMapManager->initUI();
    value.mxUIManager->initData();

    if (const auto* snapshot = LastGameInfo::getSnapshot()) {
        value.setSELECTED_LEVEL(snapshot->selectLv);
        // Set before the loading starts, because the callback can come at once and clears the
        // flag. Set afterwards, it would stay true and `resumeGame` would wait for a callback that
        // has already been.
        resumeLoading_ = true;
        startLoadGameRes(rt::guard(this, [this] { onResumeLoaded(); }));
    } else {
        Viderada::promotion();
    }
    ScreenMoveCenter::setEnabled(false);
}

void GameController::startLoadGameRes(rt::Callback callBack) {
    // Takes effect before any loading, so an `enterGame` run from the callback reads the plain
    // level file and the super item chosen for that level, not the quest's.
    mainValue().CURRENT_MODEL = MainValue::GAME_MODEL;
    treasure::GameLumoRes::Instance().startLoadGameRes(std::move(callBack));
}

void GameController::enterGame() {
    MainValue& value = mainValue();
    const int number = value.SELECTED_LEVEL();
    const auto level =
        inQuestMode() ? LevelFile::readQuest(number, value.BLOCK_QUESTID) : LevelFile::read(number);
    if (!level) {
        // `exitGame` leaves the loading overlay alone, so it has to be lifted here too.
        value.mxLoadingManager->removeGameLoading();
        return exitGame();
    }

    value.CURRENT_SCENE = MainValue::GAME_SCENE;
    // Or drags on the board would turn the pages of the hidden map.
    ScreenMoveCenter::clearMove();
    value.mxMapManager->onGotoGame();
    value.mxUIManager->onGotoGame();
    value.mxUIManager->getTopBar()->resetSettingMenu("inGame");
    startTime_ = rt::millis();
    value.mxSoundManager->playBackgroundMusic(SoundManager::kLevelTrack);

    data::LevelDataManager::getInstence().setSingleLevelScoreData(number, level->starScore);
    value.mxSceneManager->initMatchGame(*level, chosenSuperItem());
    // Has to follow `initMatchGame`, which looks at the held snapshot to decide between restoring
    // the board and starting afresh. Once cleared, the next level entered does not pick it up.
    LastGameInfo::setData({});
    data::user().setPlaying(1);
    value.mxLoadingManager->removeGameLoading();
}

void GameController::resumeGame() {
    if (!resumeLoading_) return enterGame();
    // Only notes the wish; `onResumeLoaded` enters the level later, and `enterGame` lifts the
    // overlay put up here.
    resumeWanted_ = true;
    ScreenMoveCenter::clearMove();
    mainValue().mxLoadingManager->addGameLoading();
}

void GameController::exitGame() {
    MainValue& value = mainValue();
    value.mxSoundManager->playBackgroundMusic(SoundManager::kMapTrack);
    value.mxSceneManager->quitGame();
    value.mxMapManager->onExitGame();
    value.CURRENT_SCENE = MainValue::MAP_SCENE;
    value.mxUIManager->getTopBar()->resetSettingMenu("outGame");
    data::user().setPlaying(0);
    // A quest's super item lasts for one visit, whereas the entries of `superItemId` are left as
    // they are.
    blockSuperItemId = 0;
}

void GameController::ClearGameUi() {
    mainValue().mxSceneManager->ClearGameCore();
    dropStoredSnapshot();
}

void GameController::dropUnplayableSnapshot() {
    const data::LevelSnapshot* snapshot = LastGameInfo::getStored();
    // One line for the drop, which says why the level's file cannot be played.
    std::string whyNot;
    if (!snapshot || LevelFile::read(snapshot->selectLv, &whyNot)) return;
    rt::log("[GameController] the interrupted level {} cannot be resumed{}{}", snapshot->selectLv,
            whyNot.empty() ? "" : ": ", whyNot);
    dropStoredSnapshot();
}

void GameController::dropStoredSnapshot() {
    if (LastGameInfo::getStored()) data::Storage::saveLastGameInfo(data::kNoPage);
}

void GameController::hasNewLevel() {
    MainValue& value = mainValue();
    value.GAME_HASNEWLEVEL = false;
    UIEvent::dispatcheEvent(UIEvent(UIEvent::UI_FRESHSTARS));

    data::User& user = data::user();
    const int level = value.SELECTED_LEVEL();
    // Replaying a lower level changes nothing. With the highest level and `GAME_OPENMAXLEVEL` both
    // at 120, finishing 120 sets the come-soon type to 1 and unlocks nothing, and later calls
    // return here. A level whose number is a multiple of `kLevelsPerRegion` unlocks the next only
    // if `getPass` agrees.
    if (level != user.getMaxLevel() || user.getComeSoonType() == 1) return;
    if (level >= value.GAME_OPENMAXLEVEL) {
        user.setComeSoonType(1);
    } else if (level % data::MapData::kLevelsPerRegion != 0 || meta::UnlockBlockPanel::getPass()) {
        user.setMaxLevel();
    }
}

int GameController::getGamePlayTime() const {
    // Cuts off the fraction: 59,999 ms since entry count as 59 seconds.
    return static_cast<int>((rt::millis() - startTime_) / 1000);
}

void GameController::saveInterruptedLevel() {
    if (mainValue().CURRENT_SCENE == MainValue::GAME_SCENE) mainValue().mxSceneManager->saveGameData();
}

void GameController::onResumeLoaded() {
    resumeLoading_ = false;
    // Without a request the level is not entered; a later `resumeGame` finds the loading over and
    // enters directly.
    if (std::exchange(resumeWanted_, false)) enterGame();
}

int GameController::chosenSuperItem() const {
    if (inQuestMode()) return blockSuperItemId;
    // A level without an entry gives 0, and `find` adds none to the map.
    const auto chosen = superItemId.find(mainValue().SELECTED_LEVEL());
    return chosen == superItemId.end() ? 0 : chosen->second;
}

}  // namespace app
