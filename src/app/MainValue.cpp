/*
 * Fills the registry that the rest of the game reads its managers, factories and limits from. Init
 * needs the storage to be ready and runs in three steps, each building on the one before:
 * factories, stored version and limits, managers.
 */
#include "app/MainValue.h"

#include <algorithm>

#include "app/VQJ.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "app/sound/SoundFactory.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "ftue/FtueManager.h"
#include "runtime/core/Scope.h"
#include "toolkit/factory/UIEngine.h"
#include "toolkit/layer/AlertManager.h"
#include "toolkit/layer/EffectManager.h"
#include "toolkit/layer/TipsManager.h"

namespace app {

MainValue& mainValue() {
    return rt::scoped<MainValue>();
}

void MainValue::Init() {
    toolkit::UIEngine::installed();  // fills iOther, UIFAC and FontFac
    isound = &rt::scoped<SoundFactory>();
    SoundManager::getInstance().setISound(*isound);

    // Against the built-in 100, 320, 1, a stored 101, 330, 2 is adopted, but 101, 320, 2 is not,
    // since 320 is not higher than 320.
    const data::SystemData& stored = data::Storage::getSystemData();
    // Adopted only when each of its three numbers is higher than the built-in one.
    if (std::ranges::equal(stored.version, kBuiltInVersion, std::greater()))
        VQJ::setGameVersion(stored.version);
    // A stored limit can raise the shipped 320 levels but not lower them. Stored 335 gives 33
    // maps, as the division drops the odd 5 levels; stored 300 gives 320 levels and 32 maps.
    GAME_OPENMAXLEVEL = std::max(stored.clientOpenMaxLevel, kShippedLevels);
    Sever_OPENMAXLEVEL = std::max(stored.severOpenMaxLevel, 0);
    GAME_OPENMAXMAP = GAME_OPENMAXLEVEL / kLevelsPerMap;
    Sever_OPENMAXMAP = Sever_OPENMAXLEVEL / kLevelsPerMap;

    // A manager's constructor can rely on the limits above, but an mx pointer assigned further
    // down is still null to it.
    mxDataManager = &data::DataManager::getInstance();
    mxSceneManager = &SceneManager::getInstance();
    mxMapManager = &MapManager::getInstance();
    mxUIManager = &UIManager::getInstance();
    mxPanelManager = &PanelManager::getInstance();
    mxTipsManager = &toolkit::TipsManager::getInstance();
    mxEffectManager = &toolkit::EffectManager::getInstance();
    mxLoadingManager = &LoadingManager::getInstance();
    mxFTUEManager = &ftue::FtueManager::getInstance();
    mxAlertManager = &toolkit::AlertManager::getInstance();
    mxSoundManager = &SoundManager::getInstance();
    mxTheGameController = &GameController::getInstance();
}

}  // namespace app
