/*
 * Turns a level's result code into saved progress, then into reports and a dialog. decide stores
 * the result as soon as it is known, raise can lift that record after the end bombs, and
 * onGetResult reports and shows it last. The later stages read the level, score, stars, old best
 * and highest-level flag that decide left in the members, so decide has to come first for each
 * level. Only play in GAME_MODEL is stored.
 */
#include "level/result/GameResult.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "app/ui/PanelManager.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/Storage.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/ItemBar.h"
#include "level/common/Shell.h"
#include "level/goals/CheckGame.h"
#include "level/hud/GameScenePanel.h"
#include "level/screen/GameUI.h"
#include "meta/map/MapUI.h"
#include "meta/topbar/TopBar.h"
#include "online/stats/StatisticsManagerNew.h"
#include "online/stats/TKManager.h"
#include "runtime/core/Scope.h"
#include "shop/quit/QuitPanel.h"

namespace level {

using data::LevelDataManager;
using online::StatisticsManagerNew;
using online::TKManager;

namespace {

constexpr int kAllStars = 3;
constexpr int kLotteryLevel = 40;
constexpr int kLastTutorialLevel = 5;

}  // namespace

GameResult& GameResult::getInstance() {
    return rt::scoped<GameResult>();
}

void GameResult::decide(int code) {
    if (app::mainValue().CURRENT_MODEL != app::MainValue::GAME_MODEL) return;
    level_ = runningLevel();
    noteScore();
    // Read before storeWin writes the record; afterwards the old best could already be this run's
    // score. wasHighest_ is taken here for the same reason, as unlockNextLevel can move the
    // highest level.
    best_ = LevelDataManager::getInstence().getScoreByLevel(level_);
    wasHighest_ = level_ == data::user().getMaxLevel();

    // Held to the end of the function, so the unlock, the record, the life, the cleared playing
    // flag and the dropped snapshot go out together. A loss skips storeWin but still clears the
    // flag and the snapshot.
    const data::Storage::OneWrite wholeResult;
    if (treasure::GameStateType::isSuccess(code)) storeWin();
    // The level is over: a run that ends from here on ended outside it.
    data::user().setPlaying(0);
    app::GameController::dropStoredSnapshot();
}

void GameResult::raise(int code) {
    if (app::mainValue().CURRENT_MODEL != app::MainValue::GAME_MODEL ||
        !treasure::GameStateType::isSuccess(code))
        return;
    // decide has already given the life for three stars if the win had them then. Going from 2
    // stars to 3 gives one life here, going from 3 to 3 gives none.
    const int starsBefore = stars_;
    noteScore();
    const data::Storage::OneWrite raisedRecord;
    storeRecord();
    if (stars_ == kAllStars && starsBefore < kAllStars) data::user().sendLives(1);
}

void GameResult::noteScore() {
    score_ = GameUI::Game().Score() + GameUI::Game().AwardScore();
    // Uses level_, so decide sets that first; raise relies on the value left from decide.
    stars_ = LevelDataManager::getInstence().scoreToStar(level_, score_);
}

void GameResult::storeWin() {
    unlockNextLevel();
    storeRecord();
    // Looks at the stars of this run, not at the stored ones.
    if (stars_ == kAllStars) data::user().sendLives(1);
}

void GameResult::storeRecord() const {
    LevelDataManager& records = LevelDataManager::getInstence();
    // Score and stars are each kept at their higher value, so a poorer replay lowers neither: with
    // 5000 points and 2 stars stored, a run of 4200 and 1 star leaves both as they are.
    records.setSigleULevelData(level_, std::max(records.getScoreByLevel(level_), score_),
                               std::max(records.getStarsByLevel(level_), stars_));
}

// A region's last level unlocks nothing: its gate does.
void GameResult::unlockNextLevel() const {
    if (!endsRegion(level_)) {
        // Winning an older level again must not move the highest unlocked level.
        if (wasHighest_) data::user().setMaxLevel();
    } else if (endsRegion(LevelDataManager::getInstence().getMaxFinishLevel() + 1)) {
        meta::MapUI::setNeedToNextPage(true);
    }
}

void GameResult::onGetResult(int code) {
    ItemBar::getInstance().setVisible(false);
    app::GameController::getInstance().ClearGameUi();
    app::UIManager::getInstance().onExitGame();
    // There is no check of the model here; GameResultPanel::finish makes it before calling.
    treasure::GameStateType::isSuccess(code) ? applyWin(code) : applyLoss(code);

    GameScenePanel::finalExciting() = false;
    FreeBar::getInstance().setIsFirstTrue();
    shop::QuitPanel::getInstance().quitType = false;
}

void GameResult::applyWin(int code) {
    reportPlay("1");
    TKManager::MisFinish(level_);
    meta::TopBar& topBar = meta::TopBar::getInstanse();
    topBar.updateStar();
    if (LevelDataManager::getInstence().getMaxFinishLevel() >= kLotteryLevel) topBar.setDishBtnVisible(true);
    app::PanelManager::getInstance().addWinPanel(level_, score_, best_, code);
    // Sent only if level 5 was still the highest unlocked level when the result was decided, so a
    // later replay does not report it again.
    if (wasHighest_ && level_ == kLastTutorialLevel) TKManager::TutorialComplete();
}

void GameResult::applyLoss(int code) {
    ++app::mainValue().GAME_LOSENUM;
    app::PanelManager::getInstance().addOverPanel(level_, score_, best_, code);

    std::vector<int> codes;
    for (const LossReason& reason : CheckGame::getLostArray(GameUI::Game())) codes.push_back(reason.code);
    // A loss is reported as the list of its reasons, so codes 3 and 7 give "[3,7]", while a win
    // sends "1".
    reportPlay(fmt::format("[{}]", fmt::join(codes, ",")));
    TKManager::MisFail(level_, "gamelost");
    if (CheckGame::getAlmost(GameUI::Game())) StatisticsManagerNew::PlayAlmostOG();
}

void GameResult::reportPlay(const std::string& result) const {
    const auto& taps = GameUI::Core().rules().trace()->ops();
    // Counts the recorded taps that carry an item with a positive ID; taps without an item are
    // passed over.
    const auto boosters =
        std::ranges::count_if(taps, [](const auto& tap) { return tap.item && tap.item->ItemID > 0; });
    StatisticsManagerNew::onLevelCompleteOG(result, static_cast<int>(boosters), stars_,
                                            app::GameController::getInstance().getGamePlayTime());
    TKManager::LevelUp(level_);
}

}  // namespace level
