// The rescues and the end of a level.
#include "app/MainValue.h"
#include "app/scene/SceneManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/UIManager.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/ItemBar.h"
#include "level/common/Shell.h"
#include "level/hud/GameScenePanel.h"
#include "level/result/GamePopup.h"
#include "level/result/GameResult.h"
#include "level/screen/GameUI.h"

namespace level {

using app::PanelManager;
using treasure::GameStateType;

namespace {

// None sends a verdict straight to the end of the level; each other value has its own offer in
// onGameOver.
enum class Rescue { None, Moves, Booster, Restore };

/// What a verdict offers the player before the level is lost.
Rescue rescueFor(int verdict) {
    switch (verdict) {
        case GameStateType::NoMoveFewScore:
        case GameStateType::NoMove:
            return Rescue::Moves;
        case GameStateType::NotEnoughScore:
        case GameStateType::NotEnoughSavePet:
        case GameStateType::NotEnoughClearBlock:
            return Rescue::Booster;
        case GameStateType::TooManyBlockLeft:
        case GameStateType::TooManyPetLeft:
            return Rescue::Restore;
        default:
            return Rescue::None;
    }
}

}  // namespace

bool GameUI::comesBackIfLeft() const {
    // Once decided, the result is stored and the level has nothing left to be judged.
    if (isDecided()) return false;
    // A verdict not yet reported is the one that the board gives now, as when a turn outlasts leaving.
    const int verdict =
        pendingResult_ == GameStateType::Normal ? core_->rules().data().CheckGameOver() : pendingResult_;
    return verdict == GameStateType::Normal || rescueFor(verdict) != Rescue::None;
}

void GameUI::onGameOver(IGameCore&, int code) {
    // Bombs is let through because the win is then decided but its score can still grow; in Bonus
    // and Over a further verdict is ignored.
    if (phase_ != Phase::Playing && phase_ != Phase::Bombs) return;
    if (!isGaugeReady()) endShowingStep();
    // GameEnd only says that play has stopped, so the actual outcome is asked from the rules. It
    // stays in pendingResult_ while an offer is open, and is what the level ends with if the offer
    // is refused.
    pendingResult_ = code == GameStateType::GameEnd ? Game().GetGameResult() : code;

    switch (rescueFor(pendingResult_)) {
        case Rescue::Moves:
            return offerMoves();
        case Rescue::Booster:
            return onStuck();
        case Rescue::Restore:
            return offerRestore();
        case Rescue::None:
            break;
    }
    switch (pendingResult_) {
        case GameStateType::Star1:
        case GameStateType::Star2:
        case GameStateType::Star3:
        case GameStateType::TooFewScore:
            return showEraseBlockProgress();
        default:
            return showGameResultPanel();
    }
}

void GameUI::stopInput() {
    setMouseHanlder(false);
    panel_->getItemBar().clearMouseItem();
}

void GameUI::enter(Phase phase) {
    // The level is decided, and what was paid goes with its result.
    payment_.reset();
    phase_ = phase;
    // Replaced before closeAll, so that an offer closed there can no longer answer through a
    // callback guarded by the old object, and timers of the running level end too.
    run_ = rt::make<rt::Object>();
    ItemBar::onClickItemFunction() = {};
    stopInput();
    endShowingStep();
    PanelManager::getInstance().closeAll();
}

void GameUI::playOn() {
    // Cleared before settle, since a verdict reported from there would otherwise be wiped out.
    pendingResult_ = GameStateType::Normal;
    setMouseHanlder(true);
    panel_->onScoreChange(nullptr, 0);
    core_->settle();
}

void GameUI::offerMoves() {
    stopInput();
    // A purchase plays on; a refusal ends the level with the verdict still held in pendingResult_.
    PanelManager::getInstance().addMovesPanel(
        rt::guard(run_.get(), [this](bool bought) { bought ? playOn() : showGameResultPanel(); }));
}

void GameUI::offerRestore() {
    stopInput();
    const auto restore = [this] {
        // Only two verdicts lead to this offer, so the other branch is TooManyPetLeft, which also
        // brings the pets back on the machine bar.
        if (pendingResult_ == GameStateType::TooManyBlockLeft) {
            Game().resetLostBlock();
        } else {
            Game().resetLostTreasure();
            panel_->getMachineBar().retrieveAllPet();
        }
        playOn();
    };
    PanelManager::getInstance().addRetrievePanel(pendingResult_, rt::guard(run_.get(), restore),
                                                 rt::guard(run_.get(), [this] { showGameResultPanel(); }));
}

bool GameUI::canGaugeHelp() {
    return isGaugeReady() && core_->hasUseFor(Game().SuperItemID());
}

void GameUI::onStuck() {
    // Picking a booster takes the notice down, and putting it back brings the notice up again, or
    // ends the level if no booster is left.
    ItemBar::onClickItemFunction() = rt::guard(run_.get(), [this](bool picked) {
        picked ? panel_->getMachineBar().removeFailUseItemPanel() : onShowFailUseItemUI();
    });
    // With a booster in hand, the engine looks at the board again after its turn.
    if (!core_->CurrentUseItem()) onShowFailUseItemUI();
}

void GameUI::onShowFailUseItemUI() {
    // While a full gauge can still do something on this board, the level is neither lost nor
    // interrupted by the notice.
    if (isDecided() || canGaugeHelp()) return;
    if (panel_->getItemBar().getItemsNum() < 1) return showGameResultPanel();
    setMouseHanlder(true);
    panel_->getMachineBar().addFailUseItemPanel(pendingResult_, rt::guard(run_.get(), [this](bool goOn) {
                                                    // Going on changes nothing yet: the verdict stays
                                                    // pending until a booster is used, when onUseItem
                                                    // resets it to Normal.
                                                    if (!goOn) showGameResultPanel();
                                                }));
}

void GameUI::onFinalExcite(IGameCore&, const UnitList& units) {
    if (isDecided()) return;
    // A payment still held lands in the same write as the win.
    const data::Storage::OneWrite paymentWithTheWin;
    // Moves out of Playing before the result is stored, so a second call stops at the check above.
    enter(Phase::Bombs);
    app::SceneManager::getInstance().setTouchable(false);
    app::UIManager::getInstance().setTouchable(false);
    panel_->onFinalExcite(units);
    // The goals are met with moves left, and the bombs cannot undo them: the level is won already.
    GameResult::getInstance().decide(Game().GetGameResult());
}

void GameUI::showEraseBlockProgress() {
    if (phase_ == Phase::Bonus || isOver()) return;
    // A DropDown level has no bonus to count up.
    if (Game().DropDown()) return showGameResultPanel();
    // Stored before the count begins, so a run that ends during it keeps the result.
    GameResult::getInstance().decide(pendingResult_);
    enter(Phase::Bonus);
    panel_->showEraseProgress();
}

void GameUI::showGameResultPanel() {
    // Normal means that no verdict is pending, as after playOn, so there is nothing to show.
    if (isOver() || pendingResult_ == GameStateType::Normal) return;
    // After the bombs the win is already stored and only its record is raised. A level still in
    // play is decided here for the first time, and after the bonus the stored result stands.
    if (phase_ == Phase::Bombs) {
        GameResult::getInstance().raise(pendingResult_);
    } else if (!isDecided()) {
        GameResult::getInstance().decide(pendingResult_);
    }
    enter(Phase::Over);
    core_->exitGame();
    app::mainValue().CURRENT_SCENE.clear();
    GamePopup::getInstance().addGameResultPanel(pendingResult_);
}

void GameUI::showGameResultPanelByResult(int code, bool) {
    if (isDecided()) return;
    // Replaces any verdict pending from the engine, so that the record and the animation both
    // follow this code.
    pendingResult_ = code;
    showGameResultPanel();
}

}  // namespace level
