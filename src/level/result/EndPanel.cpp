/*
 * Runs the result dialog from the arrival of a result to the next level, a replay or the map.
 * setData stores the outcome, has the win or loss view drawn and then picks the buttons; active
 * plays the stars and sends the heart flying. Next and Replay need a life and close the dialog
 * only when the start panel calls back, while closePanel leaves the game at once. leftForMap_
 * carries that choice to removeComplete, which queues further panels only after the dialog has
 * gone.
 */
#include "level/result/EndPanel.h"

#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "foundation/TextOps.h"
#include "level/common/Shell.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/rank/RankPanelData.h"
#include "meta/start/StartPanel.h"
#include "runtime/core/Timers.h"
#include "toolkit/Ui.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/layer/EffectManager.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"
#include "toolkit/widget/ThreeStars.h"
#include "treasure/rules/GameStateType.h"

namespace level {

using namespace toolkit;
using app::GameController;
using app::mainValue;
using app::PanelManager;
using data::LevelDataManager;
using meta::UnlockBlockPanel;

namespace {

constexpr int kAllStars = 3;
constexpr double kSoundDelay = 0.5;
/// Between Replay and Next.
constexpr double kPairGap = 6;
constexpr rt::Point kHeartShift{-7, -6};
constexpr rt::Point kLivesCounter{6, 6};
constexpr double kHeartDelay = 0.3;
constexpr double kLaterMaskAlpha = 0.3;

// Both the furthest finished level and the level just played must end a region, so replaying a
// level in mid-region does not bring up the gate.
bool standsAtShutGate() {
    return !UnlockBlockPanel::getPass() && endsRegion(LevelDataManager::getInstence().getMaxFinishLevel()) &&
           endsRegion(runningLevel());
}

void queueFollowUps() {
    PanelManager& panels = PanelManager::getInstance();
    // The gate cannot be filled when it was passed already, or has no open level behind it.
    UnlockBlockPanel& gate = UnlockBlockPanel::getInstance();
    // The gate takes precedence: once it is queued, the offers below are skipped.
    if (standsAtShutGate() && panels.prepareToShow(&gate) && gate.setData(UnlockBlockPanel::setPass))
        return gate.addToShowList();

    if (TiShiUI& tip = TiShiUI::getInstance(); TiShiUI::NEED_SHOWLIBAO() && panels.prepareToShow(&tip)) {
        tip.setData(TiShiUI::LIBAO_UI);
        tip.addToShowList();
    }
    TiShiUI::offerFirstPayIfDue();
}

}  // namespace

EndPanel& EndPanel::getInstance() {
    return rt::scoped<EndPanel>();
}

void EndPanel::setData(int level, int score, int bestScore, int result) {
    level_ = level;
    isSucceed_ = treasure::GameStateType::isSuccess(result);
    stars_ = isSucceed_ ? LevelDataManager::getInstence().scoreToStar(level, score) : 0;
    friendsAtLevel_ = level == data::user().getMaxLevel() &&
                      meta::RankPanelData::getInstance().getListFriAryByLvEquFriMaxlv(level);
    leftForMap_ = false;
    rt::delayedCall(this, kSoundDelay,
                    [won = isSucceed_] { playSound(won ? Sound::OutgameWin : Sound::OutgameLose); });

    // Undoes the lock that startLevel puts on this reused panel.
    setTouchable(true);
    // A loss makes no star row, and most results make just one button, so references from the
    // previous result must go before active looks at starRow_.
    ui::release(starRow_, onward_, replay_);
    removeChildren(true);
    const auto frame =
        add<Fwin>(Fwin::END_PANEL, foundation::TextOps::Format(ui::tr("dialogLevelStart_title"), level));
    ui::onTap(frame->getCloseBtn(), this, &EndPanel::closePanel);
    middle_ = frame->contentCenterX();
    isSucceed_ ? showWin(score, bestScore) : showLoss();
    setButton();
}

// The first case that fits decides. Back takes the place of Next at a shut gate or at the last
// open level, so there onNext cannot be reached to select level_ + 1.
void EndPanel::setButton() {
    const bool gateShut =
        level_ == data::user().getMaxLevel() && endsRegion(level_) && !UnlockBlockPanel::getPass();
    if (!isSucceed_) {
        replay_ = addButton(BTN_RED, "button_replay", ICON_REDLIGHT_BG, middle_, &EndPanel::onReplay);
    } else if (gateShut || level_ >= mainValue().GAME_OPENMAXLEVEL) {
        onward_ = addButton(BTN_GREEN, "button_back", ICON_LIGHT_GREEN, middle_, &EndPanel::closePanel);
    } else if (stars_ == kAllStars) {
        onward_ = addButton(BTN_GREEN, "button_Next", ICON_LIGHT_GREEN, middle_, &EndPanel::onNext);
    } else {
        replay_ = addButton(BTN_RED_LEFT, "button_replay", ICON_REDLIGHT_BG, middle_, &EndPanel::onReplay);
        onward_ = addButton(BTN_GREEN_RIGHT, "button_Next", ICON_LIGHT_GREEN, middle_, &EndPanel::onNext);
        // Both buttons start at the middle and move apart once their widths are known. If each is
        // 200 wide, the centres shift by 103 and the facing edges end 6 apart.
        replay_->setX(middle_ - (ui::widthOf(replay_) + kPairGap) / 2);
        onward_->setX(middle_ + (ui::widthOf(onward_) + kPairGap) / 2);
    }
}

void EndPanel::active() {
    AUI::active();
    if (starRow_) starRow_->play(stars_);
    // Three stars imply a win, and each winning case in setButton sets onward_, from whose icon
    // the heart starts.
    if (stars_ == kAllStars) returnLife();
}

// The life was stored with the result; the counter takes it when its heart lands.
void EndPanel::returnLife() {
    const rt::Point from = onward_->getIcon()->localToGlobal({}) + kHeartShift;
    const auto land = [] {
        data::user().landLives();
        playSound(Sound::LV_HEART_LET_FULL);
    };
    EffectManager::getInstance().playFlyHeart({from.x, from.y, kLivesCounter.x, kLivesCounter.y}, this, land,
                                              kHeartDelay);
}

// A life that is needed does not wait for its heart to land, or the count would pass through -1.
bool EndPanel::hasLife() {
    if (data::user().getLife() < 1) data::user().landLives();
    return data::user().getLife() >= 1;
}

void EndPanel::onNext() {
    if (!hasLife()) return PanelManager::getInstance().addLifePanel(true, false);
    // Behind an open gate, nothing else unlocks the level that is about to start.
    GameController::getInstance().hasNewLevel();
    mainValue().setSELECTED_LEVEL(level_ + 1);
    startLevel(onward_);
}

void EndPanel::onReplay() {
    if (!hasLife()) return PanelManager::getInstance().addLifePanel(true, false);
    // Remembers the win across the replay, so that closePanel can still unlock the next level if
    // the replay is lost.
    if (isSucceed_) mainValue().GAME_HASNEWLEVEL = true;
    startLevel(replay_);
}

void EndPanel::startLevel(const rt::Ptr<SpeBtn>& button) {
    // Keeps a second tap from starting the level twice while the dialog waits for the start panel.
    setTouchable(false);
    meta::StartPanel::getInstance().startgameWithoutSelect(button,
                                                           rt::guard(this, [this] { removePanel(); }));
}

void EndPanel::closePanel() {
    leftForMap_ = true;
    // After a win, friends found at this level hold the unlocking back; after a loss, only an
    // unlock still pending from before counts.
    const bool unlocks = isSucceed_ ? !friendsAtLevel_ : mainValue().GAME_HASNEWLEVEL;
    // hasLife stands first because it also credits a waiting life when the count is below 1, even
    // if nothing unlocks.
    if (hasLife() && unlocks) GameController::getInstance().hasNewLevel();
    GameController::getInstance().exitGame();
    removePanel();
}

void EndPanel::removePanel() {
    PanelManager::getInstance().setMaskBg(kLaterMaskAlpha);
    removeFromShowList();
}

void EndPanel::removeComplete() {
    AUI::removeComplete();
    ui::release(starRow_, onward_, replay_);
    removeChildren(true);
    // The flag is cleared as it is read, so leaving through Next or Replay later does not queue
    // the follow-ups again.
    if (std::exchange(leftForMap_, false)) queueFollowUps();
}

}  // namespace level
