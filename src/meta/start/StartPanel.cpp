/*
 * Shows the selected level before play and starts it for a life. setData rebuilds the whole panel.
 * A tap on Play then checks for a life, flies the heart, spends the life and takes the panel off
 * the show list. The load itself begins in removeComplete, and isClickStart_ carries the decision
 * from the tap to that point. startgameWithoutSelect takes the same route without the panel, so it
 * needs neither the flag nor the removal.
 */
#include "meta/start/StartPanel.h"

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "app/scene/LevelFile.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/tables/SuperItemKit.h"
#include "foundation/Util.h"
#include "level/goals/CheckGame.h"
#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"
#include "toolkit/layer/EffectManager.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/tween/BtnTween.h"
#include "toolkit/widget/ThreeStars.h"

namespace meta {
namespace {

using namespace toolkit;
using app::GameController;
using app::mainValue;

/// Keeps the middle star's tip off the title ribbon, and the outer stars inside the parchment's corners.
constexpr double kStarsScale = 0.85;
constexpr double kStarsY = 192;

constexpr int kRowWidth = 445;
/// One to three rows are centred in the room between the stars and the Play button.
constexpr double kRowsMiddleY = 428;
constexpr double kRowGap = 15;
/// From the row's top left corner.
constexpr rt::Point kRowIconAt{30, 15};
constexpr double kRowTextWidth = 270;

/// On the wood under the parchment, however many rows there are.
constexpr double kPlayY = 640;
constexpr double kPlayScale = 0.9;
constexpr double kFadedAlpha = 0.5;

// In screen pixels.
constexpr rt::Point kHeartStart{6, 6};
constexpr rt::Point kHeartFromIcon{-7, -6};
constexpr double kHeartRestSeconds = 0.4;

/// Reads the selected level, and makes the first of its super items the choice unless there is one already.
std::optional<treasure::Level> readLevel() {
    const int number = mainValue().SELECTED_LEVEL();
    auto level = app::LevelFile::read(number);
    if (!level) return level;
    // Stored first, because the lookup below asks for this level's list.
    data::SuperItemKit::setSingleData(number, level->superitems);
    // try_emplace leaves an existing entry alone, so a choice the player made earlier survives
    // another reading of the level.
    if (const auto* ids = data::SuperItemKit::getSuperItemByLevel(number); ids && !ids->empty())
        GameController::getInstance().superItemId.try_emplace(number, ids->front());
    return level;
}

void applyPendingUnlock() {
    if (mainValue().GAME_HASNEWLEVEL) GameController::getInstance().hasNewLevel();
}

/// Without a life, opens the lives window over the panel.
bool requireLife() {
    if (data::user().getLife() >= 1) return true;
    mainValue().mxPanelManager->addLifePanel(true, false);
    return false;
}

}  // namespace

StartPanel& StartPanel::getInstance() {
    return rt::scoped<StartPanel>();
}

// Safe to call again on the shared instance: old content goes first, and touch comes back on after
// onTouchPlay turned it off.
void StartPanel::setData() {
    releaseContent();
    setTouchable(true);
    isClickStart_ = false;
    const int number = mainValue().SELECTED_LEVEL();

    fwin_ = add<Fwin>(Fwin::START_PANEL, foundation::Util::Format(ui::tr("dialogLevelStart_title"), number));
    ui::onTap(fwin_->getCloseBtn(), this, &StartPanel::onWindowsClose);
    const double middle = fwin_->contentCenterX();
    threeStars_ = ui::put(this, ui::scaled(rt::make<ThreeStars>(), kStarsScale), middle, kStarsY);
    threeStars_->play(data::LevelDataManager::getInstence().getStarsByLevel(number));
    playSpr_ = rt::make<SpeBtn>(BTN_GREEN, ui::tr("button_play"), "", ICON_LIGHT_GREEN);
    ui::put(this, ui::scaled(playSpr_, kPlayScale), middle, kPlayY);

    if (const auto level = readLevel()) {
        addGoals(*level);
        ui::onTap(playSpr_, this, &StartPanel::onTouchPlay);
    } else {
        // As row 0 of 1 the message sits exactly on kRowsMiddleY. The Play button gets no tap
        // handler here, and being untouchable it is also passed over by the pulse in active().
        addRow(0, 1, "SysRed", ui::tr("dialogLevelStart_unreadable"));
        ui::untouchable(playSpr_)->setAlpha(kFadedAlpha);
    }
}

void StartPanel::addGoals(const treasure::Level& level) {
    const auto goals = level::CheckGame::getGameCondition(level);
    const int rows = static_cast<int>(goals.size());
    for (int row = 0; row < rows; ++row) {
        const auto& goal = goals[row];
        const auto bar = addRow(row, rows, "SysYellow", goal.text());
        const bool treasures = goal.kind == level::Goal::Treasures;
        // Only the first two rows carry an icon.
        if (row < 2)
            ui::put(this, ui::icon(treasures ? ICON_HUANGGUAN : ICON_COLLECT), bar->x() + kRowIconAt.x,
                    bar->y() + kRowIconAt.y);
    }
}

// Rows spread evenly around the middle. With bars 60 high the pitch is 75, so two rows lie at 428
// - 37.5 = 390.5 and 465.5, and of three rows the second lies at 428. The bar is returned so that
// the caller can place an icon relative to it.
rt::Ptr<rt::Node> StartPanel::addRow(int row, int rows, std::string_view style, std::string_view text) {
    auto bar = ui::background(BG_WHITE_W, kRowWidth);
    const double pitch = ui::heightOf(bar) + kRowGap;
    ui::putCentered(this, bar, fwin_->contentCenterX(), kRowsMiddleY + (row - (rows - 1) / 2.0) * pitch);
    ui::putOn(this, ui::fitted(ui::text(style, text), kRowTextWidth), bar);
    return bar;
}

void StartPanel::active() {
    AUI::active();
    if (playSpr_ && playSpr_->touchable()) BtnTween::addObj(playSpr_, BtnTween::TWEEN_SLOW);
}

// Touch goes off for the length of the flight, so a second tap can neither launch another heart
// nor close the panel under this one.
void StartPanel::onTouchPlay() {
    if (!requireLife()) return;
    BtnTween::remvoeObj(playSpr_);
    setTouchable(false);
    flyHeartTo(*playSpr_, [this] { onPlayGame(); });
}

void StartPanel::flyHeartTo(const SpeBtn& button, rt::Callback arrived) {
    const rt::Node* target = button.getIcon().get();
    // A button without an icon is itself the target. The point is taken in global coordinates, as
    // is the heart's start.
    if (!target) target = &button;
    const rt::Point to = target->localToGlobal({}) + kHeartFromIcon;
    EffectManager::getInstance().playFlyHeart({kHeartStart.x, kHeartStart.y, to.x, to.y}, this,
                                              std::move(arrived), 0, kHeartRestSeconds);
}

// Lives are checked again because time has passed since the tap. If none is left, the lives window
// opens and this panel closes without starting the level. The flag has to be set before
// onWindowsClose, since removeComplete reads it.
void StartPanel::onPlayGame() {
    isClickStart_ = requireLife();
    if (isClickStart_) data::user().setLife(1, false);
    onWindowsClose();
}

void StartPanel::onWindowsClose() {
    removeFromShowList();
    applyPendingUnlock();
}

void StartPanel::removeComplete() {
    AUI::removeComplete();
    releaseContent();
    // The exchange clears the flag as it is read, so one tap starts one load, and closing by the
    // close button starts none.
    if (std::exchange(isClickStart_, false)) sendMsg();
}

void StartPanel::releaseContent() {
    // The stars clean up after themselves while the pointer is still held; the release below drops
    // it.
    if (threeStars_) threeStars_->GC();
    ui::release(fwin_, threeStars_, playSpr_);
    removeChildren(true);
}

void StartPanel::startgameWithoutSelect(const rt::Ptr<SpeBtn>& button, rt::Callback action) {
    // Called for its side effects too: it registers the level's super items and sets the default
    // choice, which setData would otherwise have done.
    if (!readLevel()) {
        applyPendingUnlock();
        GameController::getInstance().exitGame();
        if (action) action();
        return;
    }
    // Spent before the heart flies, whereas the panel spends it on arrival.
    data::user().setLife(1, false);
    auto start = [action = std::move(action)] {
        applyPendingUnlock();
        sendMsg();
        if (action) action();
    };
    // Without a button there is nothing for the heart to fly to.
    if (!button) return start();
    flyHeartTo(*button, std::move(start));
}

void StartPanel::sendMsg() {
    // The loading screen is added before the load starts, and the level is entered only from the
    // load's callback.
    app::LoadingManager::getInstance().addGameLoading();
    GameController::getInstance().startLoadGameRes([] { GameController::getInstance().enterGame(); });
}

}  // namespace meta
