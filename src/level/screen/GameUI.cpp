// A level while it is played; GameUIEnding.cpp has its rescues and its end.
#include "level/screen/GameUI.h"

#include <algorithm>

#include "app/scene/SceneManager.h"
#include "app/ui/PanelManager.h"
#include "data/save/LastGameInfo.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/ItemBar.h"
#include "level/boosters/MouseItem.h"
#include "level/common/Shell.h"
#include "level/hud/GameScenePanel.h"
#include "level/screen/EraseFeedback.h"
#include "online/stats/TKManager.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "shop/quit/QuitPanel.h"

namespace level {
namespace {

/// After a stall the engine catches up by no more than this.
constexpr double kMostStepsAtOnce = 4;
constexpr double kRoundingSlack = 1e-6;
constexpr double kStartDelay = 0.1;
constexpr double kEatenSoundDelay = 0.4;
/// The most steps that leaving the game gives the running turn to end: a cascade over a whole board takes a
/// few seconds, and the bound keeps a turn that never ends from holding up the exit.
constexpr int kMostLeavingSteps = 20 * treasure::DefaultFPS;

}  // namespace

GameUI::GameUI()
    : core_(rt::make<treasure::GameCore>(static_cast<ILevelScreen&>(*this))),
      panel_(add<GamePanel>(*core_)),
      cursor_(rt::make<MouseItem>()),
      run_(rt::make<rt::Object>()) {
    core_->AddEvent(this);
}

GameUI& GameUI::GetInstance() {
    return rt::scoped<GameUI>();
}

void GameUI::beginLevel() {
    payment_.reset();
    run_ = rt::make<rt::Object>();
    phase_ = Phase::Playing;
    pendingResult_ = treasure::GameStateType::Normal;
    stepsOwed_ = 0;
    storedAtTurn_ = core_->rules().turnsBegun();
    ItemBar::onClickItemFunction() = {};
    shop::QuitPanel::getInstance().quitType = false;
}

void GameUI::ClearGameCore() {
    payment_.reset();
    phase_ = Phase::Over;
    run_ = rt::make<rt::Object>();
    panel_->Clear(false);
}

void GameUI::Clear() {
    ClearGameCore();
    panel_->Clear(true);
}

void GameUI::onWindowClosed() {
    panel_->ClearMouseItem();
}

void GameUI::onWorldTimerRunHandler(double seconds) {
    stepsOwed_ = std::min(stepsOwed_ + seconds * treasure::DefaultFPS, kMostStepsAtOnce);
    // Once the result shows, a turn that is still running must not change the score.
    for (; stepsOwed_ >= 1 - kRoundingSlack && !isOver(); --stepsOwed_)
        core_->onWorldTimerRunHandler(1.0 / treasure::DefaultFPS);
    renewSnapshot();
    panel_->onWorldTimerRunHandler(seconds);
}

void GameUI::payWithSnapshot() {
    if (payment_) return;
    payment_.emplace();
    paidAtTurn_ = core_->rules().turnsBegun();
}

void GameUI::finishTurn() {
    const auto running = [this] {
        return phase_ == Phase::Playing &&
               (!core_->isAtRest() || (payment_ && core_->rules().isBlastPending()));
    };
    for (int step = 0; running() && step < kMostLeavingSteps; ++step)
        core_->onWorldTimerRunHandler(1.0 / treasure::DefaultFPS);
}

bool GameUI::storesOnLeaving() {
    return payment_ || data::LastGameInfo::getStored() || comesBackIfLeft();
}

void GameUI::onSnapshotStored() {
    // A board stored while its turn still runs, as when a turn outlasts what leaving gives it, is stored
    // again once the turn settles: a resume must not draw anew what the screen has shown falling in.
    storedAtTurn_ = core_->isAtRest() ? std::optional(core_->rules().turnsBegun()) : std::nullopt;
}

void GameUI::renewSnapshot() {
    if (phase_ != Phase::Playing || !core_->isAtRest()) return;
    // What was paid is on the board once a turn begun after the payment has settled; a rescue's payment
    // waits for the turn that its callback begins.
    const int turns = core_->rules().turnsBegun();
    if (turns == (payment_ ? std::optional(paidAtTurn_) : storedAtTurn_)) return;
    if (!payment_ && !data::LastGameInfo::getStored()) return;
    app::SceneManager::getInstance().storeSnapshot();
    payment_.reset();
}

void GameUI::pauseTouch() {
    if (++touchPauses_ > 0) setMouseHanlder(false);
}

void GameUI::unPauseTouch() {
    touchPauses_ = std::max(touchPauses_ - 1, 0);
    if (touchPauses_ == 0) setMouseHanlder(true);
}

bool GameUI::isGaugeReady() const {
    return FreeBar::getInstance().getEnable();
}

bool GameUI::isGaugeArmed() const {
    return FreeBar::getOnFree();
}

void GameUI::redrawCursor(const rt::Touch& touch) {
    cursor_->redrawCursor(touch);
}

void GameUI::onGameStart(IGameCore&, int lines) {
    if (isOver()) return;
    online::TKManager::MisStart(runningLevel());
    const auto start = [] { app::PanelManager::getInstance().addGameConditionPanel(); };
    if (lines > treasure::DefaultScreenLine) return start();
    // A short board reports its start before the displays are filled, which switches the board off.
    rt::delayedCall(run_.get(), kStartDelay, start);
}

void GameUI::onClickNoErase(IGameCore&, const UnitPtr&) {
    playSound(Sound::LV_Error);
}

void GameUI::onUseItem(IGameCore&, const treasure::GameItem* item) {
    // Every use, paid, owned or free, changes the board that a resume must show.
    if (item) payWithSnapshot();
    panel_->onUseItem(item);
    if (!item) return;
    if (item->ItemID == treasure::kOrbCode) playSound(Sound::LV_ItemBottleUse);
    ItemBar::onClickItemFunction() = {};
    pendingResult_ = treasure::GameStateType::Normal;
}

void GameUI::onBlockChanage(IGameCore&, const UnitList* units, bool, bool lost) {
    EraseFeedback::advanceTutorial();
    panel_->onBlockChanage(units, lost);
    if (!units || units->empty()) {
        rt::delayedCall(run_.get(), kEatenSoundDelay, [] { playSound(Sound::LV_BlockEaten); });
        return;
    }
    if (lost) EraseFeedback::remindOfLoss(*units);
    playSound(EraseFeedback::soundOf(*units->front()));
}

void GameUI::onScoreChange(IGameCore&, const UnitPtr& unit, int points) {
    panel_->onScoreChange(unit, points);
}

void GameUI::onRemoveUnit(IGameCore&, const UnitPtr& unit, bool lost) {
    panel_->getMachineBar().onRemoveUnit(unit, lost);
}

void GameUI::onDropRandomBlock(IGameCore&) {
    panel_->getItemBar().updateItemAvailable();
}

void GameUI::onAfterEraseUnit(IGameCore&, const UnitList&) {
    panel_->getItemBar().updateItemAvailable();
}

void GameUI::onMoveDown(IGameCore&, int) {
    panel_->getItemBar().updateItemAvailable();
}

}  // namespace level
