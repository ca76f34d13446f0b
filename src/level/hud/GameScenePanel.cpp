/*
 * Shows the level's goals as rows with ticks, along with a star track, and starts the flights that
 * go with removed pieces. `initData` must come first, since it builds the rows, the crown and the
 * track that later calls write to. From then on `onScoreChange` copies the engine's counters into
 * the rows, and the ticks there decide how quitting counts. Pictures of lost treasures are kept
 * until a restore flies them to the crown or a new level drops them.
 */
#include "level/hud/GameScenePanel.h"

#include <fmt/format.h>
#include <numbers>

#include "app/ui/PanelManager.h"
#include "level/boosters/FreeBar.h"
#include "level/common/Shell.h"
#include "level/hud/Flights.h"
#include "level/hud/GoalRow.h"
#include "level/hud/StarTrack.h"
#include "level/rescue/FailUseItemPanel.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "toolkit/Ui.h"
#include "toolkit/widget/CenterSprite.h"
#include "treasure/view/GameView.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kTitleY = 21;
constexpr double kTitleScale = 0.6;
/// Tucks the bar under the panel's foot; any lower and the third star reaches into the board's frame.
constexpr double kTrackTop = 152;
/// Centres the rows on the parchment, below the title that takes the panel's top.
constexpr double kRowsMiddleY = 92;
/// By the number of rows: three close up to fit on the parchment, two spread over it.
constexpr double kRowSteps[] = {0, 0, 43, 32};
/// By the number of rows: fewer rows have room for larger lettering.
constexpr double kRowSizes[] = {0, 1.25, 1.15, 1};
/// Midway between the label and the value, so that neither touches the crown.
constexpr double kCrownX = -62;
/// Among three rows, a larger crown would touch the values above and below it.
constexpr double kCrownWidth = 40;
constexpr double kCrownTilt = std::numbers::pi / 12;
constexpr double kBombShowSeconds = 2.5;

}  // namespace

GameScenePanel& GameScenePanel::getInstance() {
    return rt::scoped<GameScenePanel>();
}

void GameScenePanel::initData(const rt::Ptr<rt::Container>& overlay) {
    removeChildren(true);
    lostTreasures_.clear();
    finalExciting_ = false;
    // The overlay owns the layer and this panel holds it weakly, so the pointer turns null once
    // the overlay is emptied.
    flights_ = overlay->add<Flights>();

    ui::putCenteredX(this, ui::icon(ICON_GOAL_BG), 0, 0);
    ui::putCentered(this, ui::scaled(ui::text("YwlRedBtn", "过关目标"), kTitleScale), 0, kTitleY);
    track_ = ui::put(this, rt::make<StarTrack>(runningLevel(), GameUI::Game().OriginConfig().starScore),
                     -StarTrack::kWidth / 2, kTrackTop);
    addRows();
    // Comes last because it writes to the rows and the track made above.
    onScoreChange();
}

void GameScenePanel::addRows() {
    const treasure::Level& level = GameUI::Game().OriginConfig();
    // The score row is there on any level; a treasure goal and a clearing goal add one row apiece
    // when above 0.
    const int count = 1 + (level.securenum > 0) + (level.blockoff > 0);
    // Centres the group on the middle line. Three rows start at 92 - 2 * 32 / 2 = 60 and stand at
    // 60, 92 and 124; two stand at 70.5 and 113.5; one stands at 92.
    double y = kRowsMiddleY - (count - 1) * kRowSteps[count] / 2;
    const auto addRow = [&](std::string_view label) {
        return ui::put(this, rt::make<GoalRow>(label, kRowSizes[count]), 0,
                       std::exchange(y, y + kRowSteps[count]));
    };
    // A call to `addRow` takes the next place down, so the order of these three lines is the order
    // on screen.
    scoreRow_ = addRow("分数:");
    collectRow_ = level.securenum > 0 ? addRow("收集:") : nullptr;
    clearRow_ = level.blockoff > 0 ? addRow("消除:") : nullptr;

    // On a level without a treasure goal, treasures fly to the score.
    crown_ = rt::make<CenterSprite>(ui::fitted(ui::icon(ICON_HUANGGUAN), kCrownWidth * kRowSizes[count]));
    // Without a treasure row the crown sits hidden in the middle of the score row, where it still
    // gives `petJump` a place to aim at.
    ui::put(collectRow_ ? collectRow_ : scoreRow_, crown_, collectRow_ ? kCrownX : 0, 0);
    crown_->setRotation(kCrownTilt);
    crown_->setVisible(collectRow_ != nullptr);
}

void GameScenePanel::onScoreChange() {
    const treasure::IGameData& game = GameUI::Game();
    setScoreValue(game.Score());
    if (collectRow_)
        collectRow_->setValue(fmt::format("{}/{}", game.SavePet(), game.NeedSavePet()),
                              game.SavePet() >= game.NeedSavePet());
    if (clearRow_) {
        const int goal = game.OriginConfig().blockoff;
        clearRow_->setValue(fmt::format("{}%/{}%", game.clearedPercent(), goal),
                            game.clearedPercent() >= goal);
    }
}

void GameScenePanel::setScoreValue(int score) {
    const int passMark = GameUI::Game().StartScore1();
    scoreRow_->setValue(fmt::format("{}/{}", score, passMark), score >= passMark);
    track_->setScore(score);
}

int GameScenePanel::getExitType() const {
    // A missing row counts as done, since the level lacks that goal. The score row must exist as
    // well, so a bar that was never filled does not report a win.
    const auto isDone = [](const rt::Ptr<GoalRow>& row) { return !row || row->isTicked(); };
    const bool won = scoreRow_ && isDone(scoreRow_) && isDone(collectRow_) && isDone(clearRow_);
    return won ? treasure::GameStateType::Succeed : treasure::GameStateType::QuitGame;
}

void GameScenePanel::onRemoveUnit(const treasure::UnitPtr& unit, bool lost) {
    // The layer of flights may be gone already, as it goes with the overlay.
    if (!unit || !flights_) return;
    if (unit->RealType() != treasure::PetType) {
        // Pieces removed by the closing bombs send no glitter.
        if (FreeBar::check() && !finalExciting_) flights_->flyGlitter(*unit);
    } else if (lost) {
        // The picture is kept, not the piece, so that `retrieveAllPet` can still fly it later.
        lostTreasures_.push_back(treasure::GameView::displayObject(*unit));
    } else {
        petJump(treasure::GameView::displayObject(*unit));
    }
}

void GameScenePanel::retrieveAllPet() {
    for (; !lostTreasures_.empty(); lostTreasures_.pop_back()) petJump(lostTreasures_.back());
}

void GameScenePanel::petJump(const rt::Ptr<rt::Node>& picture) {
    if (picture && flights_) flights_->flyTreasure(picture, *crown_);
}

void GameScenePanel::onFinalExcite(const treasure::UnitList& units) {
    // Set before the bombs go off, as `onRemoveUnit` reads it to hold back glitter. In this class
    // `initData` resets it.
    finalExciting_ = true;
    for (const treasure::UnitPtr& unit : units) {
        flights_->flyBomb(unit);
        GameUI::Core().getGameData().BoomExtralScore();
    }
    // Runs after the loop, so the bar shows the counters as they stand once the last piece has
    // been counted.
    onScoreChange();
    // Balls land after one second, which leaves 1.5 seconds for the bursts before the core goes
    // on. With no pieces the wait is the same.
    rt::delayedCall(flights_.get(), kBombShowSeconds, [] { GameUI::Core().FinalExcite(); });
}

void GameScenePanel::showPerfectWinAnimation(double fraction, rt::Callback onComplete) {
    rt::delayedCall(track_.get(), 1,
                    [this] { setScoreValue(GameUI::Game().Score() + GameUI::Game().AwardScore()); });
    // The award shows after one second. A full clearance then holds it for another second, a
    // partial one for half a second.
    rt::delayedCall(track_.get(), fraction < 1 ? 1.5 : 2, std::move(onComplete));
}

void GameScenePanel::addFailUseItemPanel(int result, std::function<void(bool)> callback) {
    auto& prompt = FailUseItemPanel::getInstance();
    // When the panel manager declines, the prompt stays shut and the callback is dropped without
    // being called here.
    if (!app::PanelManager::getInstance().prepareToShow(&prompt)) return;
    prompt.setData(result, std::move(callback));
    prompt.showWindows();
}

void GameScenePanel::removeFailUseItemPanel() {
    if (FailUseItemPanel::b_show()) FailUseItemPanel::getInstance().hideWindows();
}

}  // namespace level
